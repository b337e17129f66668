// How a rule turns a request down: it throws, the transaction is rolled back, and the client gets a prompt.
#pragma once

namespace kestal::server {

/// Rows of t_message.
enum class Prompt {
    badRequest = 1,
    tooFewCoins = 2,
    tooFewIngots = 3,
    tooLittleStamina = 4,
    tooFewItems = 5,
    roleLevelTooLow = 6,
    topLevelReached = 7,
    noSuchGeneral = 8,
    noSuchItem = 9,
    tooManyGenerals = 10,
    generalIsFielded = 11,
    badFormation = 12,
    emptyFormation = 13,
    stageLocked = 14,
    noneLeftToday = 15,
    alreadyClaimed = 16,
    notEarned = 17,
    unknownGiftCode = 18,
    giftCodeUsed = 19,
    needsMonthCard = 20,
    needsThreeStars = 21,
    soldOut = 22,
    itemIsWorn = 23,
    needsKey = 24,
    tooFewStars = 25,
    noFailuresLeft = 26,
    towerClimbed = 27,
    nobodyOnOffer = 28,
    staminaFull = 29,
    badCredentials = 30,
    userTaken = 31,
    orderNotPaid = 32,
    itemNotUsable = 33,
    badName = 35,
    alreadyBound = 36,
};

struct Refusal {
    Prompt prompt;
};

inline void require(bool holds, Prompt otherwise) {
    if (!holds) throw Refusal{otherwise};
}

}  // namespace kestal::server
