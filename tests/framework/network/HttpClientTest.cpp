#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "LocalHttpServer.h"
#include "TestLoop.h"
#include "framework/network/CurlTransfer.h"
#include "framework/network/HttpDownloadFileRequest.h"
#include "framework/network/HttpGetRequest.h"
#include "framework/network/HttpPostRequest.h"
#include "framework/network/WebRequestHttpClient.h"
#include "platform/lang/CancellationTokenSource.h"
#include "platform/lang/Log.h"
#include "tests/platform/engine/TemporaryDirectory.h"

namespace {

using namespace framework::http;
using engine::test::ReadFileBytes;
using engine::test::TemporaryDirectory;
using engine::test::WriteFileBytes;
using lang::Task;

/// A port on 127.0.0.1 that nothing listens on: bound to find it, then closed.
int RefusingPort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

size_t CountErrors(const lang::LogCapture& log, const std::string& message) {
    size_t count = 0;
    for (const auto& record : log.Records())
        if (record.level == lang::LogLevel::Error && record.message == message) ++count;
    return count;
}

class HttpClientTest : public ::testing::Test {
  protected:
    HttpClientTest() {
        server.Get("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.target, "text/plain");
        });
        server.Post("/post", [](const httplib::Request&, httplib::Response& response) {
            response.status = 201;
            response.set_content("created", "text/plain");
        });
        // A resource with an entity tag: 304 when the client already has this version.
        server.Get("/versioned", [](const httplib::Request& request, httplib::Response& response) {
            response.set_header("ETag", "\"v2\"");
            if (request.get_header_value("If-None-Match") == "\"v2\"") {
                response.status = 304;
                return;
            }
            response.set_content("new content", "application/octet-stream");
        });
        server.Get("/status/(\\d+)", [](const httplib::Request& request, httplib::Response& response) {
            response.status = std::stoi(request.matches[1]);
            response.set_content("error body " + std::string(request.matches[1]), "text/plain");
        });
        // Promises 100 bytes, sends 7, then drops the connection.
        server.Get("/truncated", [](const httplib::Request&, httplib::Response& response) {
            response.set_content_provider(100, "application/octet-stream",
                                          [](size_t, size_t, httplib::DataSink& sink) {
                                              sink.write("partial", 7);
                                              return false;
                                          });
        });
        server.HeldGet("/hang", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("late", "text/plain");
        });
        server.Start();
        client = WebRequestHttpClient::Create(server.Url() + "/");
    }

    ~HttpClientTest() override {
        server.Release();
        detail::WaitForTransfers();
    }

    LocalHttpServer server;
    std::shared_ptr<WebRequestHttpClient> client;
    TemporaryDirectory folder;
};

// The endpoint loses its trailing slashes and a URL beginning with one joins it with exactly one; any
// other URL is used as given.
TEST(WebRequestHttpClient, CompletesUrls) {
    struct Case {
        const char* endpoint;
        const char* url;
        const char* expected;
    };
    for (const Case& c :
         {Case{"http://host", "/a/b", "http://host/a/b"}, Case{"http://host/", "/a", "http://host/a"},
          Case{"http://host///", "/a", "http://host/a"}, Case{"http://host/", "a/b", "a/b"},
          Case{"http://host", "https://other/x", "https://other/x"}}) {
        SCOPED_TRACE(std::string(c.endpoint) + " + " + c.url);
        auto client = WebRequestHttpClient::Create(c.endpoint);
        EXPECT_EQ(client->Get(c.url)->Url(), c.expected);
        EXPECT_EQ(client->Post(c.url)->Url(), c.expected);
        EXPECT_EQ(client->DownloadFile(c.url, "out.bin")->Url(), c.expected);
    }
    auto client = WebRequestHttpClient::Create("http://host");
    EXPECT_THROW((void)client->Get(""), lang::ArgumentException);
    EXPECT_THROW((void)client->DownloadFile("/x", ""), lang::ArgumentException);
}

// Parameters reach the server in the order they were first set, keys and values percent-encoded, so a
// value holding "&", "=" or non-ASCII text cannot break the query apart.
TEST_F(HttpClientTest, GetSendsParametersInOrderPercentEncoded) {
    struct Case {
        const char* name;
        std::string url;
        std::function<void(HttpGetRequest&)> set;
        std::string expectedTarget;
    };
    const std::vector<Case> cases = {
        {"no parameters", "/echo", [](HttpGetRequest&) {}, "/echo"},
        {"in order, a second set replaces in place", "/echo",
         [](HttpGetRequest& r) {
             r.SetParameter("zeta", "1")->SetParameter("alpha", 7)->SetParameter("zeta", "2");
         },
         "/echo?zeta=2&alpha=7"},
        {"what would break the query, and what a URL cannot hold", "/echo",
         [](HttpGetRequest& r) {
             r.SetParameter("q", "a b&c=d/?#")
                 ->SetParameter("n\xC3\xA4me", "\xC3\xBC~-._")
                 ->SetParameter("k=1", "x");
         },
         "/echo?q=a%20b%26c=d/%3F%23&n%C3%A4me=%C3%BC~-._&k%3D1=x"},
        // Regression: callers pass encoded text, and it went out encoded twice ("%20" as "%2520").
        {"encoded text is kept", "/echo",
         [](HttpGetRequest& r) {
             r.SetParameter("q", "a%20b%2Bc+d")->SetParameter("rate", "50%")->SetParameter("p", "%zz%4");
         },
         "/echo?q=a%20b%2Bc+d&rate=50%25&p=%25zz%254"},
        {"a URL with a query already", "/echo?page=1", [](HttpGetRequest& r) { r.SetParameter("size", -5); },
         "/echo?page=1&size=-5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto request = client->Get(c.url);
        c.set(*request);
        auto response = request->SendAsync().GetResult();
        EXPECT_EQ(response.ResponseCode(), 200);
        EXPECT_EQ(response.Body(), c.expectedTarget);
        EXPECT_EQ(server.Seen().back().target, c.expectedTarget);
    }
    EXPECT_THROW((void)client->Get("/echo")->SetParameter("", "x"), lang::ArgumentException);
}

TEST_F(HttpClientTest, PostSendsTheRawBodyWithItsContentType) {
    struct Case {
        const char* contentType;  ///< set on the request, or null
        std::string body;
        std::string expectedType;
    };
    for (const Case& c : {Case{nullptr, R"({"score":12,"name":"a&b"})", "application/json"},
                          Case{"text/plain; charset=utf-8", "a=b&c=d", "text/plain; charset=utf-8"},
                          Case{nullptr, "", "application/json"}}) {
        SCOPED_TRACE(c.body);
        auto request = client->Post("/post", c.body);
        if (c.contentType) request->SetHeader("content-type", c.contentType);
        auto response = request->SendAsync().GetResult();
        EXPECT_EQ(response.ResponseCode(), 201);
        EXPECT_EQ(response.Body(), "created");
        const SeenRequest seen = server.Seen().back();
        EXPECT_EQ(seen.method, "POST");
        EXPECT_EQ(seen.Header("Content-Type"), c.expectedType);
        EXPECT_EQ(seen.body, c.body) << "sent raw, not form-encoded";
        EXPECT_FALSE(seen.HasHeader("Expect"));
    }
}

// Each request starts from a copy of the client's headers: what one request sets reaches neither the client
// nor the next request, while the client's defaults reach every request made after they were set.
TEST_F(HttpClientTest, HeadersBelongToOneRequest) {
    client->SetHeader("X-Game", "arena").SetBasicAuthorizationToken("dG9rZW4=");
    auto first = client->Get("/echo")
                     ->SetHeader("X-Once", "1")
                     ->SetHeader("Authorization", "Bearer one")
                     ->IfNonMatch("abc");
    ASSERT_EQ(first->SendAsync().GetResult().ResponseCode(), 200);
    auto second = client->Get("/echo");
    client->SetHeader("Authorization", "Bearer later");
    ASSERT_EQ(second->SendAsync().GetResult().ResponseCode(), 200);
    auto third = client->Get("/echo");
    ASSERT_EQ(third->SendAsync().GetResult().ResponseCode(), 200);
    auto fourth = client->Post("/post", "{}");
    client->SetHeader("Authorization", "Bearer newest");
    ASSERT_EQ(fourth->UseAuthorizationHeader()->SendAsync().GetResult().ResponseCode(), 201);

    const auto seen = server.Seen();
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].Header("X-Game"), "arena");
    EXPECT_EQ(seen[0].Header("X-Once"), "1");
    EXPECT_EQ(seen[0].Header("Authorization"), "Bearer one");
    EXPECT_EQ(seen[0].Header("If-None-Match"), "\"abc\"");
    EXPECT_EQ(seen[1].Header("X-Game"), "arena");
    EXPECT_FALSE(seen[1].HasHeader("X-Once"));
    EXPECT_FALSE(seen[1].HasHeader("If-None-Match"));
    EXPECT_EQ(seen[1].Header("Authorization"), "Basic dG9rZW4=") << "copied when the request was made";
    EXPECT_EQ(seen[2].Header("Authorization"), "Bearer later");
    EXPECT_EQ(seen[3].Header("Authorization"), "Bearer newest")
        << "UseAuthorizationHeader reads the client now";
    EXPECT_FALSE(client->GetHeader("X-Once").has_value());
    EXPECT_EQ(client->GetHeader("x-game"), "arena") << "header names ignore case";
}

// A header value with a line break would add headers of its own choosing to the request.
TEST_F(HttpClientTest, RefusesHeadersThatCouldInjectOthers) {
    struct Case {
        std::string key, value, message;
    };
    for (const Case& c :
         {Case{"X-Evil", "1\r\nCookie: stolen",
               "A header value must not contain line breaks. (Parameter 'value')"},
          Case{"X-Evil", "1\nA: b", "A header value must not contain line breaks. (Parameter 'value')"},
          Case{
              "Bad Name", "1",
              "A header name must be a non-empty token: no spaces, colons or line breaks. (Parameter 'key')"},
          Case{
              "X:Y", "1",
              "A header name must be a non-empty token: no spaces, colons or line breaks. (Parameter 'key')"},
          Case{"", "1",
               "A header name must be a non-empty token: no spaces, colons or line breaks. (Parameter "
               "'key')"}}) {
        SCOPED_TRACE(c.key + "=" + c.value);
        try {
            client->Get("/echo")->SetHeader(c.key, c.value);
            ADD_FAILURE() << "accepted";
        } catch (const lang::ArgumentException& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        EXPECT_THROW(client->SetHeader(c.key, c.value), lang::ArgumentException);
    }
    // Written into the map directly, it is caught when sending, and nothing is sent.
    auto request = client->Get("/echo");
    request->Headers()["X-Evil"] = "1\r\nCookie: stolen";
    auto task = request->SendAsync();
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.GetResult(), lang::ArgumentException);
    EXPECT_EQ(server.SeenCount(), 0u);
}

// The entity tag comes without its quotes and goes back with them, so a second request gets a 304.
TEST_F(HttpClientTest, EntityTagRoundTrip) {
    auto fresh = client->Get("/versioned")->SendAsync().GetResult();
    EXPECT_EQ(fresh.ResponseCode(), 200);
    EXPECT_EQ(fresh.ETag(), "v2");
    EXPECT_EQ(fresh.GetHeader("etag"), "\"v2\"") << "the header itself is kept as sent";
    EXPECT_EQ(fresh.Body(), "new content");

    auto again = client->Get("/versioned")->IfNonMatch(*fresh.ETag())->SendAsync().GetResult();
    EXPECT_EQ(again.ResponseCode(), static_cast<int32_t>(HttpResponseCode::NotModified));
    EXPECT_EQ(again.ETag(), "v2");
    EXPECT_EQ(server.Seen().back().Header("If-None-Match"), "\"v2\"");

    auto untagged = client->Get("/echo")->SendAsync().GetResult();
    EXPECT_FALSE(untagged.ETag().has_value());
}

// The downloaded body replaces the file only with a 200; anything else leaves the copy that was there, and
// no partial file is left beside it.
TEST_F(HttpClientTest, DownloadReplacesTheFileOnlyOnSuccess) {
    struct Case {
        const char* name;
        std::string url;
        std::string eTag;
        bool oldFile;
        int32_t code;
        std::optional<std::string> content;  ///< of the target afterwards; nullopt: no file
    };
    const std::vector<Case> cases = {
        {"200 over a cached copy", "/versioned", "", true, 200, "new content"},
        {"200 with nothing there", "/versioned", "", false, 200, "new content"},
        // Regression: only 200 kept its body.
        {"203 over a cached copy", "/status/203", "", true, 203, "error body 203"},
        {"304 keeps the cached copy", "/versioned", "v2", true, 304, "old content"},
        {"404 keeps the cached copy", "/status/404", "", true, 404, "old content"},
        {"404 with nothing there", "/status/404", "", false, 404, std::nullopt},
        {"400 keeps the cached copy", "/status/400", "", true, 400, "old content"},
        {"500 keeps the cached copy", "/status/500", "", true, 500, "old content"},
        {"a body cut short keeps the cached copy", "/truncated", "", true, -1, "old content"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto target = folder / "level.bin";
        std::filesystem::remove(target);
        if (c.oldFile) WriteFileBytes(target, "old content");
        auto response = client->DownloadFile(c.url, target)->IfNonMatch(c.eTag)->SendAsync().GetResult();
        EXPECT_EQ(response.ResponseCode(), c.code);
        EXPECT_EQ(response.OutputPath(), target);
        if (c.content) {
            EXPECT_EQ(ReadFileBytes(target), *c.content);
        } else {
            EXPECT_FALSE(std::filesystem::exists(target));
        }
        size_t files = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) files += entry.exists();
        EXPECT_EQ(files, c.content ? 1u : 0u) << "a partial file was left behind";
    }
}

// Regression: a download killed with its process left its .part file beside the target, one more after each
// kill. The next download to the target removes those whose lock nobody holds, and no other file.
TEST_F(HttpClientTest, ADownloadRemovesThePartFilesOfKilledOnesBesideItsTarget) {
    const auto target = folder / "level.bin";
    const std::vector<std::string> stale = {"level.bin.part-Ab12Cd", "level.bin.part-zz99yy"};
    const std::vector<std::string> kept = {"level.bin.part-InUse1", "other.bin.part-Qq11Ww",
                                           "level.bin.part-1234567", "level.bin.partial"};
    for (const auto& name : stale) WriteFileBytes(folder / name, "half of an old body");
    for (const auto& name : kept) WriteFileBytes(folder / name, "not a leftover");
    // A download running in another process holds the lock on its file.
    const int running = open((folder / "level.bin.part-InUse1").c_str(), O_RDWR);
    ASSERT_GE(running, 0);
    ASSERT_EQ(flock(running, LOCK_EX | LOCK_NB), 0);

    lang::LogCapture log;
    auto response = client->DownloadFile("/versioned", target)->SendAsync().GetResult();
    close(running);
    EXPECT_EQ(response.ResponseCode(), 200);
    EXPECT_EQ(ReadFileBytes(target), "new content");
    for (const auto& name : stale) {
        EXPECT_FALSE(std::filesystem::exists(folder / name)) << name;
        EXPECT_TRUE(log.Contains("Removed " + (folder / name).string() + ", left by an earlier download."));
    }
    for (const auto& name : kept) EXPECT_EQ(ReadFileBytes(folder / name), "not a leftover") << name;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                            std::filesystem::directory_iterator()),
              static_cast<std::ptrdiff_t>(kept.size() + 1));
}

TEST_F(HttpClientTest, DownloadIntoAMissingFolderFailsWithoutSending) {
    lang::LogCapture log;
    auto response =
        client->DownloadFile("/versioned", folder / "no" / "such" / "level.bin")->SendAsync().GetResult();
    EXPECT_EQ(response.ResponseCode(), -1);
    EXPECT_TRUE(log.Contains("Cannot create the download file beside"));
    EXPECT_EQ(server.SeenCount(), 0u);
}

// Cancelling while the server has not answered ends the task as canceled at once and aborts the transfer,
// which is no network failure; a download keeps the file that was there.
TEST_F(HttpClientTest, CancellationAbortsTheTransfer) {
    lang::LogCapture log;
    const auto target = folder / "cached.bin";
    WriteFileBytes(target, "old content");

    lang::CancellationTokenSource getCancel;
    auto get = client->Get("/hang")->SendAsync(getCancel.Token());
    lang::CancellationTokenSource downloadCancel;
    auto download = client->DownloadFile("/hang", target)->SendAsync(downloadCancel.Token());
    ASSERT_TRUE(server.WaitForHeld(2));
    EXPECT_FALSE(get.IsCompleted());
    getCancel.Cancel();
    downloadCancel.Cancel();
    EXPECT_TRUE(get.IsCanceled());
    EXPECT_TRUE(download.IsCanceled());
    EXPECT_THROW(get.GetResult(), lang::OperationCanceledException);

    server.Release();
    detail::WaitForTransfers();
    EXPECT_EQ(ReadFileBytes(target), "old content");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                            std::filesystem::directory_iterator()),
              1);
    EXPECT_EQ(CountErrors(log, "Network exception"), 0u);

    lang::CancellationTokenSource early;
    early.Cancel();
    EXPECT_TRUE(client->Get("/echo")->SendAsync(early.Token()).IsCanceled());
    detail::WaitForTransfers();
    EXPECT_EQ(server.SeenCount(), 2u) << "a send already cancelled sends nothing";
}

// No server: every kind of request reports -1 with no headers and logs "Network exception" once.
TEST_F(HttpClientTest, RefusedConnectionLogsNetworkException) {
    auto refusing = WebRequestHttpClient::Create("http://127.0.0.1:" + std::to_string(RefusingPort()));
    const auto target = folder / "kept.bin";
    WriteFileBytes(target, "old content");
    struct Case {
        const char* name;
        std::function<std::pair<int32_t, size_t>()> send;  ///< code, header count
    };
    const std::vector<Case> cases = {
        {"get",
         [&] {
             auto r = refusing->Get("/echo")->SendAsync().GetResult();
             return std::pair{r.ResponseCode(), r.Headers().size()};
         }},
        {"post",
         [&] {
             auto r = refusing->Post("/post", "{}")->SendAsync().GetResult();
             return std::pair{r.ResponseCode(), r.Headers().size()};
         }},
        {"download",
         [&] {
             auto r = refusing->DownloadFile("/x", target)->SendAsync().GetResult();
             return std::pair{r.ResponseCode(), r.Headers().size()};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        lang::LogCapture log;
        auto [code, headers] = c.send();
        EXPECT_EQ(code, -1);
        EXPECT_EQ(headers, 0u);
        EXPECT_EQ(CountErrors(log, "Network exception"), 1u);
    }
    EXPECT_EQ(ReadFileBytes(target), "old content");
}

// Regression: the failed request's log line held the whole URL, query included, in every build; receipts,
// advertising identifiers and tokens in a query appeared verbatim. It names the address alone.
TEST_F(HttpClientTest, AFailedRequestLogsItsAddressWithoutQueryOrCredentials) {
    const std::string port = std::to_string(RefusingPort());
    auto refusing = WebRequestHttpClient::Create("http://player:pass-789@127.0.0.1:" + port);
    lang::LogCapture log;
    auto response =
        refusing->Get("/pay?receipt=r-123#part-456")->SetParameter("token", "t-456")->SendAsync().GetResult();
    EXPECT_EQ(response.ResponseCode(), -1);
    size_t addressLines = 0;
    for (const auto& message : log.Messages()) {
        addressLines += message.rfind("http://127.0.0.1:" + port + "/pay: ", 0) == 0;
        for (const char* secret : {"r-123", "t-456", "pass-789", "player", "part-456"})
            EXPECT_EQ(message.find(secret), std::string::npos) << message;
    }
    EXPECT_EQ(addressLines, 1u) << ::testing::PrintToString(log.Messages());
}

Task<int32_t> SendAndNoteThread(std::shared_ptr<HttpGetRequest> request, std::thread::id* resumedOn) {
    auto response = co_await request->SendAsync();
    *resumedOn = std::this_thread::get_id();
    co_return response.ResponseCode();
}

// The transfer runs on a worker, but code awaiting it resumes on the context it awaited on, and only when
// that context runs its queue.
TEST_F(HttpClientTest, ResumesOnTheCallersContext) {
    TestLoop loop;
    std::thread::id resumedOn;
    auto task = SendAndNoteThread(client->Get("/echo"), &resumedOn);
    detail::WaitForTransfers();
    EXPECT_FALSE(task.IsCompleted()) << "resumed off the caller's thread";
    ASSERT_TRUE(loop.RunUntil([&] { return task.IsCompleted(); }));
    EXPECT_EQ(task.GetResult(), 200);
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
}

}  // namespace
