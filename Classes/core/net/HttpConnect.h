// The link to the login server and the game server: sends requests, keeps the session cookie, shows the spinner and
// the server's prompts, and hands each answer to those who listen for its code.
#pragma once

#include <map>

#include "MessageCodes.h"
#include "Messages.h"
#include "net/Http.h"
#include "scene/Node.h"

namespace kestal {

class HttpWaitPanel;

/// What a response handler is given.
struct Answer {
    int httpStatus = 0;
    bool ok = false;
    int msgCode = 0;
    std::string payload{};

    /// Whatever the payload lacks, or holds beyond a fault, reads as unset.
    template <class Message>
    Message as() const {
        Message message;
        message.ParsePartialFromString(payload);
        return message;
    }
};

using HttpResponseSelector = std::function<void(const Answer&)>;

/// A response handler, owned by whoever registers it.
class HttpRequestCallBack : public Ref {
public:
    static HttpRequestCallBack* create(HttpResponseSelector handler) {
        return make<HttpRequestCallBack>(std::move(handler));
    }
    explicit HttpRequestCallBack(HttpResponseSelector handler) : selector(std::move(handler)) {}

    void run(const Answer& answer) const { selector(answer); }

private:
    HttpResponseSelector selector;
};

class HttpConnect {
public:
    static HttpConnect* getInstance();

    void request(int code, const google::protobuf::Message& message);

    /// The link does not own its listeners; one that is gone is no longer called.
    void addEventListener(const std::string& codeText, HttpRequestCallBack* listener);
    void removeEventListener(const std::string& codeText, HttpRequestCallBack* listener);

    void onHttpRequestCompleted(const http::Response& response);

    std::string url;
    std::string sessionCookie;

private:
    HttpConnect();
    void failTransfer(const std::string& reason);
    void updateSessionID(const std::string& headers);
    bool isListening(const std::string& codeText, const HttpRequestCallBack* listener);
    void dispatch(const Answer& answer);

    Handle<HttpWaitPanel> waitPanel;
    std::map<std::string, std::vector<Weak<HttpRequestCallBack>>> listeners;
};

inline void sendRequest(int code, const google::protobuf::Message& message) {
    HttpConnect::getInstance()->request(code, message);
}

/// Gives `owner` a child that hands it the answers with these codes for as long as it is in the running scene.
void listen(Node* owner, std::vector<int> codes, HttpResponseSelector handler);

template <class T>
void listen(T* owner, std::vector<int> codes, void (T::*handler)(const Answer&)) {
    listen(owner, std::move(codes), std::bind_front(handler, owner));
}

}  // namespace kestal
