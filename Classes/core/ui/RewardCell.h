// The cell in which every screen shows an item, a sum of money or a general: picture, count, stars and tip.
#pragma once

#include "core/data/SqliteHelper.h"
#include "core/ui/Screen.h"

namespace kestal {

struct Reward {
    /// An id below 1 yields the empty reward. So does one without a row, which is logged.
    static Reward item(int modelId, int count);
    static Reward general(int modelId);
    static Reward coins(int count);
    static Reward ingots(int count);

    bool isEmpty() const { return picture.empty(); }

    std::string picture{};
    std::string name{};
    int count = 0;
    int stars = 0;
    Handle<CommonItemValue> itemRecord{};
    Handle<HeroValue> heroRecord{};
};

/// The rewards that are there, in the order given: an id or a sum below 1, or one without a row, adds nothing.
class RewardList : public std::vector<Reward> {
public:
    RewardList& item(int modelId, int count) { return add(Reward::item(modelId, count)); }
    RewardList& general(int modelId) { return add(Reward::general(modelId)); }
    RewardList& coins(int count) { return add(count > 0 ? Reward::coins(count) : Reward()); }
    RewardList& ingots(int count) { return add(count > 0 ? Reward::ingots(count) : Reward()); }
    RewardList& add(Reward reward);
};

/// The tags of a cell's widgets; `none` for one that the layout does not have.
struct RewardCell {
    static constexpr int none = -1;

    enum class Count {
        times,             ///< "x3"; nothing below 1
        timesAlways,       ///< "x3", and "x0" or "x-1" as well
        timesUnlessPiece,  ///< likewise, and nothing for a single thing that has stars
        timesFromTwo,      ///< likewise, and nothing for any single thing
        plain,             ///< "3"
    };

    int button;
    int picture;
    int count;
    int stars;

    /// The empty reward hides the cell. The tip of what it showed before is dropped.
    void show(Node* view, const Reward& reward, Count style = Count::times) const;
};

/// Fills the cells in order, as far as they go, and empties those left over.
void showRewards(Node* view, std::span<const RewardCell> cells, std::span<const Reward> rewards,
                 RewardCell::Count style = RewardCell::Count::times);

}  // namespace kestal
