// What a broken or hostile server might send in place of a sound answer, made by reflection.
#pragma once

#include <google/protobuf/message.h>

#include <random>
#include <string>
#include <vector>

namespace kestal::test {

struct Forgery {
    std::string description;
    std::string payload;
};

class Forger {
public:
    using Message = google::protobuf::Message;

    /// The records that `sound` lacks are taken from `specimens`, or else made up.
    Forger(const Message& sound, const Message& specimens);

    /// The answer with every field present and no list empty.
    Forgery complete() const;
    /// Each spoils one kind of field throughout the answer.
    std::vector<Forgery> sweeping() const;
    /// Spoils a single field, so that the rest passes the checks that a sweeping forgery stops at.
    Forgery subtle(std::mt19937& dice) const;

private:
    std::unique_ptr<Message> whole;
};

}  // namespace kestal::test
