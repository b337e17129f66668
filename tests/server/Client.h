// A game client reduced to its protocol: it posts requests over HTTP and applies the answers to a copy of its player.
#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "Messages.h"

namespace kestal::server::test {

class Client {
public:
    using Message = google::protobuf::Message;

    /// Has no session yet.
    explicit Client(std::string rootUrl) : rootUrl(std::move(rootUrl)) {}

    /// Any body. An empty answer reads as code 0.
    MsgPackage post(const std::string& body);

    /// `fields` is the request in Protocol Buffers' text format.
    template <class Request, class... Values>
    MsgPackage send(std::string_view fields = "", const Values&... values) {
        Request request;
        return exchange(request, fmt::format(fmt::runtime(fields), values...));
    }

    /// Fails the test unless an `Answer` comes.
    template <class Request, class Answer, class... Values>
    Answer ask(std::string_view fields = "", const Values&... values) {
        Answer answer;
        unpack(send<Request>(fields, values...), answer);
        return answer;
    }

    void logIn(const std::string& platformId, const std::string& edition = "VT");
    /// The server's whole record of the player; the copy stays as it is.
    Res1012RoleInfo fetchRole();
    /// Fails the test unless the changes applied so far add up to that record.
    void expectInStep();

    const MsgBeanPersion& role() const { return copy.role(); }
    /// Nothing held reads as an empty record.
    MsgBeanItemInfo item(int model) const;
    MsgBeanPet general(int64_t id) const;

    static void unpack(const MsgPackage& package, Message& answer);

    std::string rootUrl;
    std::string cookie;
    Res1012RoleInfo copy;

private:
    MsgPackage exchange(Message& request, const std::string& fields);
    void apply(const MsgPackage& package);
    void applyFields(const Message& answer, bool addsMoney);
};

}  // namespace kestal::server::test
