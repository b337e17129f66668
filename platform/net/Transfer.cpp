#include "net/Transfer.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "base/Owned.h"

namespace kestal::http {
namespace {

constexpr auto protocols = "http,https";
constexpr long mostRedirects = 5;
constexpr std::size_t largestHeaders = 256 << 10;
constexpr int pollMilliseconds = 1000;
constexpr int firstSuccessStatus = 200;
constexpr int lastSuccessStatus = 299;

/// The hosts that the environment exempts from its proxy, and this machine.
std::string unproxiedHosts() {
    const char* listed = std::getenv("no_proxy");
    if (!listed) listed = std::getenv("NO_PROXY");
    if (listed && listed == std::string_view("*")) return listed;
    return fmt::format("localhost,127.0.0.0/8,::1,{}", listed ? listed : "");
}

/// A body as it arrives, in pages of its own rather than on the heap. glibc raises the size from which it maps a block
/// apart to that of the largest block given back, and keeps the heaps of its threads as large as they have grown: a
/// body grown on the heap up to the bound would leave each worker thread that took one that much larger for good.
class Pages {
public:
    Pages() = default;
    Pages(const Pages&) = delete;
    Pages& operator=(const Pages&) = delete;
    ~Pages() {
        if (start) munmap(start, capacity);
    }

    /// False when there is no memory left for it.
    bool append(std::string_view piece) {
        if (piece.empty()) return true;
        if (used + piece.size() > capacity) {
            const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
            const std::size_t wanted = (std::max(capacity * 2, used + piece.size()) + page - 1) / page * page;
            void* grown = mmap(nullptr, wanted, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (grown == MAP_FAILED) return false;
            if (start) {
                std::memcpy(grown, start, used);
                munmap(start, capacity);
            }
            start = static_cast<char*>(grown);
            capacity = wanted;
        }
        std::memcpy(start + used, piece.data(), piece.size());
        used += piece.size();
        return true;
    }

    std::string_view view() const { return {start, used}; }

private:
    char* start = nullptr;
    std::size_t used = 0;
    std::size_t capacity = 0;
};

class Transfer {
public:
    Transfer(const Request& request, const TransferOptions& options) : options(options) {
        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, protocols);
        set(CURLOPT_REDIR_PROTOCOLS_STR, protocols);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, mostRedirects);
        set(CURLOPT_NOPROXY, unproxiedHosts().c_str());
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L);  // A stopped transfer does not wait for its name look-up.
        set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(request.connectTimeout.count()));
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(request.readTimeout.count()));
        // A server that keeps sending a byte now and then passes the check above; this one ends it all the same.
        set(CURLOPT_TIMEOUT, static_cast<long>(request.deadline.count()));
        set(CURLOPT_HEADERFUNCTION, &receive<&Transfer::takeHeader>);
        set(CURLOPT_HEADERDATA, this);
        set(CURLOPT_WRITEFUNCTION, &receive<&Transfer::takeBody>);
        set(CURLOPT_WRITEDATA, this);
        if (options.method == Method::post) {
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            set(CURLOPT_POSTFIELDS, request.body.data());
        }
        for (const auto& line : request.headers) {
            // A line end inside a line would let its source add headers of its own.
            const auto firstLine = line.substr(0, line.find_first_of("\r\n"));
            headers.reset(curl_slist_append(headers.release(), firstLine.c_str()));
        }
        set(CURLOPT_HTTPHEADER, headers.get());
    }

    Response run() {
        const CURLcode result = drive();
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        if (tooLarge) {
            response.error = "The answer is too large";
        } else if (result != CURLE_OK) {
            response.error = curl_easy_strerror(result);
        } else if (status < firstSuccessStatus || status > lastSuccessStatus) {
            response.error = fmt::format("HTTP status {}", status);
        }
        response.ok = response.error.empty();
        // The part of an answer cut off at the bound is of no use, and would only take memory.
        if (!tooLarge) response.body.assign(body.view());
        return std::move(response);
    }

private:
    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(easy.get(), option, value);
    }

    template <bool (Transfer::*take)(std::string_view)>
    static std::size_t receive(char* data, std::size_t, std::size_t size, void* self) {
        return (static_cast<Transfer*>(self)->*take)({data, size}) ? size : CURL_WRITEFUNC_ERROR;
    }

    bool takeHeader(std::string_view line) {
        response.headers += line;
        tooLarge = response.headers.size() > largestHeaders;
        return !tooLarge;
    }

    bool takeBody(std::string_view piece) {
        received += piece.size();
        tooLarge = received > options.sizeLimit;
        if (tooLarge) return false;
        if (options.onProgress) {
            curl_off_t total = 0;
            curl_easy_getinfo(easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
            options.onProgress(static_cast<std::int64_t>(received), total);
        }
        if (options.sink) return options.sink(piece);
        // Short of memory, it is too large all the same.
        tooLarge = !body.append(piece);
        return !tooLarge;
    }

    /// Uses a multi handle for its one transfer, because only that can be woken from another thread.
    CURLcode drive() {
        const Owned<CURLM, curl_multi_cleanup> multi(curl_multi_init());
        if (curl_multi_add_handle(multi.get(), easy.get()) != CURLM_OK) return CURLE_FAILED_INIT;
        const std::stop_callback wake(options.stop, [&] { curl_multi_wakeup(multi.get()); });
        int running = 0;
        while (!options.stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running) {
            curl_multi_poll(multi.get(), nullptr, 0, pollMilliseconds, nullptr);
        }
        int unread = 0;
        const CURLMsg* ending = curl_multi_info_read(multi.get(), &unread);
        const CURLcode result = ending ? ending->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl_multi_remove_handle(multi.get(), easy.get());
        return result;
    }

    const TransferOptions& options;
    Owned<curl_slist, curl_slist_free_all> headers;
    Owned<CURL, curl_easy_cleanup> easy{curl_easy_init()};
    Response response;
    Pages body;
    std::size_t received = 0;
    bool tooLarge = false;
};

}  // namespace

Response transfer(const Request& request, const TransferOptions& options) {
    [[maybe_unused]] static const auto initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    return Transfer(request, options).run();
}

}  // namespace kestal::http
