/*
 * Runs the HTTP client against a server in the same process and checks results, errors, timing and
 * aborting. Transfers go on in the background, but a request changes state just when the harness
 * steps a frame, so tests use stepUntil() to wait for a request and waitFor() to wait for the
 * server without stepping. Handlers run on the server's threads, which is why flags polled while a
 * transfer is under way are atomic. Each test registers its handlers before calling local.start().
 */
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include <gtest/gtest.h>

#include "LocalServer.h"
#include "engine/http/HttpClient.h"
#include "engine/testing/Harness.h"

namespace {

using engine::http::Form;
using engine::http::HttpClient;
using engine::http::Request;
using engine::http::RequestResult;
using engine::http::testing::LocalServer;
using engine::http::testing::RefusingPort;
using engine::testing::Harness;

// Steps frames until the condition holds; the bound only keeps a broken build from hanging the suite.
bool stepUntil(Harness& h, const std::function<bool()>& condition) {
    // 4000 rounds with 2 ms of sleep give at least 8 seconds before it gives up. The sleep leaves
    // the server and the transfer time to work between frames.
    for (int i = 0; i < 4000; ++i) {
        if (condition()) return true;
        h.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Looks once more, because the last step may have been the one that met the condition.
    return condition();
}

// Unlike stepUntil() this steps no frame, so it can show that something happens without one.
bool waitFor(const std::function<bool()>& condition) {
    for (int i = 0; i < 4000 && !condition(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return condition();
}

class HttpClientTest : public ::testing::Test {
protected:
    // The server outlives the client, so its kept-alive connections close first and it stops at once.
    LocalServer local;
    Harness h;
    HttpClient& client() { return h.runtime().system<HttpClient>(); }
    // Takes and returns the request by value, so a test can start and finish it in one expression.
    // A timeout is reported but does not stop the test, and the request then comes back
    // unfinished.
    Request finished(Request request) {
        EXPECT_TRUE(stepUntil(h, [&] { return request.isDone(); }));
        return request;
    }
};

TEST_F(HttpClientTest, PostSendsFieldsInOrderPercentEncoded) {
    std::string body, contentType;
    httplib::Params params;
    local.server.Post("/form", [&](const httplib::Request& req, httplib::Response& res) {
        body = req.body;
        contentType = req.get_header_value("Content-Type");
        params = req.params;
        res.set_content("ok", "text/plain");
    });
    local.start();

    Form form;
    form.add("b", "2");
    // The value contains the characters that have a meaning in a form body, so each must be
    // escaped. A space is sent as %20, the plus sign as %2B.
    form.add("a", "x&y=z+ %");
    form.add("Name", "Привет");
    form.add("empty", "");
    Request request = finished(client().post(local.url("/form"), form));

    EXPECT_EQ(request.result(), RequestResult::Success);
    EXPECT_EQ(request.text(), "ok");
    EXPECT_EQ(request.responseCode(), 200);
    EXPECT_EQ(request.error(), "");
    // b comes before a, as added and not sorted, the Cyrillic name is sent as its UTF-8 bytes, and
    // the empty field keeps its name and equals sign.
    EXPECT_EQ(body, "b=2&a=x%26y%3Dz%2B%20%25&Name=%D0%9F%D1%80%D0%B8%D0%B2%D0%B5%D1%82&empty=");
    EXPECT_EQ(contentType, "application/x-www-form-urlencoded");
    // The parameters as the server decoded them must match what was put in, which checks the
    // encoding from the other side.
    auto value = [&](const std::string& name) { return params.find(name)->second; };
    EXPECT_EQ(value("a"), "x&y=z+ %");
    EXPECT_EQ(value("Name"), "Привет");
    EXPECT_EQ(value("empty"), "");
}

TEST_F(HttpClientTest, GetGivesTheBodyAsTextAndBytes) {
    // The length is given because the data contains a zero byte; without it the string would end
    // after the four letters of RIFF.
    const std::string binary("RIFF\0\x01\xff\x80 wave", 13);
    local.server.Get("/clip.wav",
                     [&](const httplib::Request&, httplib::Response& res) { res.set_content(binary, "audio/wav"); });
    local.start();

    Request request = finished(client().get(local.url("/clip.wav")));

    EXPECT_EQ(request.result(), RequestResult::Success);
    EXPECT_EQ(request.text(), binary);
    ASSERT_EQ(request.bytes().size(), binary.size());
    EXPECT_EQ(request.bytes()[5], 0x01);
    // Comparing with 0xff holds when bytes are unsigned; a signed char would read as -1.
    EXPECT_EQ(request.bytes()[6], 0xff);
    EXPECT_EQ(request.downloadProgress(), 1.0f);
}

TEST_F(HttpClientTest, AnyErrorStatusIsAProtocolErrorThatKeepsTheBody) {
    struct Case {
        int status;
        std::string body;
        std::string statusLine;
    };
    const Case cases[] = {
        {500, "ok", "HTTP/1.1 500 Internal Server Error"},
        {404, "error", "HTTP/1.1 404 Not Found"},
        {400, "", "HTTP/1.1 400 Bad Request"},
    };
    int next = 0;
    // The handler picks the case through next, which moves on after the request has finished, so
    // server and loop stay on the same case.
    local.server.Post("/fail", [&](const httplib::Request&, httplib::Response& res) {
        res.status = cases[next].status;
        res.set_content(cases[next].body, "text/plain");
    });
    local.start();

    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        Request request = finished(client().post(local.url("/fail"), Form{}));
        EXPECT_EQ(request.result(), RequestResult::ProtocolError);
        EXPECT_EQ(request.responseCode(), c.status);
        EXPECT_EQ(request.text(), c.body);
        EXPECT_EQ(request.error(), c.statusLine);
        ++next;
    }
}

TEST_F(HttpClientTest, RefusedConnectionIsAConnectionError) {
    RefusingPort refusing;
    Request request = finished(client().post(refusing.origin() + "/x", Form{}));
    EXPECT_EQ(request.result(), RequestResult::ConnectionError);
    // No reply arrived, so there is no status and the code stays 0, while the error text must
    // still say something.
    EXPECT_EQ(request.responseCode(), 0);
    EXPECT_NE(request.error(), "");
}

TEST_F(HttpClientTest, OnlyWebAddressesAreFetched) {
    // The address is refused by its scheme: the request still finishes in the normal way, as a
    // connection error, and no file content comes back.
    Request request = finished(client().get("file:///etc/hostname"));
    EXPECT_EQ(request.result(), RequestResult::ConnectionError);
    EXPECT_EQ(request.text(), "");
}

TEST_F(HttpClientTest, UndecodableBodyIsADataProcessingError) {
    local.server.Get("/packed", [](const httplib::Request&, httplib::Response& res) {
        // The header promises gzip but the body is plain text, so the transfer succeeds and the
        // decoding fails. That has its own result, apart from connection and protocol errors.
        res.set_header("Content-Encoding", "gzip");
        res.set_content("this is not gzip data", "application/octet-stream");
    });
    local.start();

    Request request = finished(client().get(local.url("/packed")));
    EXPECT_EQ(request.result(), RequestResult::DataProcessingError);
    EXPECT_NE(request.error(), "");
}

TEST_F(HttpClientTest, ResultsArriveOnlyInAFrame) {
    std::atomic<bool> answered = false;
    local.server.Get("/quick", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content("done", "text/plain");
        answered = true;
    });
    local.start();

    Request request = client().get(local.url("/quick"));
    // No frame is stepped here, so the server being reached shows that the transfer starts without
    // one.
    ASSERT_TRUE(waitFor([&] { return answered.load(); }));
    // The flag is set inside the handler, before the reply is sent. The pause gives the reply time
    // to arrive, so that an early change of state would be noticed.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(request.isDone());
    EXPECT_EQ(request.result(), RequestResult::InProgress);
    EXPECT_EQ(request.text(), "");
    EXPECT_TRUE(stepUntil(h, [&] { return request.isDone(); }));
    EXPECT_EQ(request.text(), "done");
}

TEST_F(HttpClientTest, SeveralRequestsRunAtOnce) {
    std::atomic<bool> releaseSlow = false;
    local.server.Get("/slow", [&](const httplib::Request&, httplib::Response& res) {
        // Holds this reply back until the test lets it go. The wait has its own limit, so the
        // handler ends even if the test fails before that.
        waitFor([&] { return releaseSlow.load(); });
        res.set_content("slow", "text/plain");
    });
    local.server.Get("/fast",
                     [](const httplib::Request&, httplib::Response& res) { res.set_content("fast", "text/plain"); });
    local.start();

    Request slow = client().get(local.url("/slow"));
    Request fast = client().get(local.url("/fast"));
    // The fast request can finish while the slow one is held, which would fail if requests were
    // sent one after another.
    ASSERT_TRUE(stepUntil(h, [&] { return fast.isDone(); }));
    EXPECT_FALSE(slow.isDone());
    EXPECT_EQ(fast.text(), "fast");
    releaseSlow = true;
    ASSERT_TRUE(stepUntil(h, [&] { return slow.isDone(); }));
    EXPECT_EQ(slow.text(), "slow");
}

// A reply that trickles out until the client goes away; the server notes when its writes start failing. Not a
// text type, so the server sends every byte at once instead of buffering it for compression.
struct Trickle {
    // Set once the body is being sent, so a test that waits for it knows the transfer is under
    // way. Both flags are written on a server thread and read by the test.
    std::atomic<bool> started = false;
    std::atomic<bool> clientGone = false;

    void serve(httplib::Server& server) {
        server.Post("/trickle", [this](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("application/octet-stream", [this](size_t, httplib::DataSink& sink) {
                started = true;
                // 5000 writes 2 ms apart last at least 10 seconds, so a transfer that is not
                // aborted would normally still be running when the tests' wait of about 8 seconds
                // ends.
                for (int i = 0; i < 5000; ++i) {
                    // A failed write is how the server learns that the client has closed the
                    // connection; returning false ends the reply.
                    if (!sink.write("x", 1)) {
                        clientGone = true;
                        return false;
                    }
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                }
                sink.done();
                return true;
            });
        });
    }
};

// Notes in a flag the test owns that its sequence went on past the request; the flag outlives the behaviour.
struct Awaiter : engine::Behaviour {
    std::string url;
    // Must point to a flag before the sequence is started, since fetch() writes through it without
    // a check.
    bool* resumed = nullptr;

    // The request is a local of the coroutine, so it is kept in the coroutine's frame while the
    // sequence waits and goes away with it.
    engine::Coroutine fetch() {
        Request request = runtime().system<HttpClient>().post(url, Form{});
        co_await request;
        *resumed = true;
    }
};

TEST_F(HttpClientTest, ASequenceResumesWhenItsRequestIsDone) {
    local.server.Post("/x",
                      [](const httplib::Request&, httplib::Response& res) { res.set_content("y", "text/plain"); });
    local.start();
    bool resumed = false;
    auto& awaiter = h.createObject("a").addComponent<Awaiter>();
    awaiter.url = local.url("/x");
    awaiter.resumed = &resumed;
    auto handle = awaiter.startCoroutine(awaiter.fetch());
    // Requests finish in frames and none has been stepped since the start, so the sequence must
    // still be waiting.
    EXPECT_FALSE(resumed);
    EXPECT_TRUE(stepUntil(h, [&] { return handle.isDone(); }));
    EXPECT_TRUE(resumed);
}

TEST_F(HttpClientTest, ASequenceEndedEarlyAbortsItsRequest) {
    Trickle trickle;
    trickle.serve(local.server);
    local.start();
    bool resumed = false;
    auto& object = h.createObject("a");
    auto& awaiter = object.addComponent<Awaiter>();
    awaiter.url = local.url("/trickle");
    awaiter.resumed = &resumed;
    awaiter.startCoroutine(awaiter.fetch());
    // Waits until the body is flowing, so that the abort hits a running transfer and not one that
    // has yet to begin.
    ASSERT_TRUE(stepUntil(h, [&] { return trickle.started.load(); }));

    h.runtime().destroy(&object);
    // Gives the runtime frames in which to carry out the destruction, which ends the sequence
    // where it waits. The server should then see its writes fail, and the line after the co_await
    // must not have run.
    h.steps(2);

    EXPECT_TRUE(waitFor([&] { return trickle.clientGone.load(); }));
    EXPECT_FALSE(resumed);
}

TEST(HttpClientShutdown, ARuntimeEndingMidTransferAbortsIt) {
    LocalServer local;
    Trickle trickle;
    trickle.serve(local.server);
    local.start();
    {
        Harness h;
        Request request = h.runtime().system<HttpClient>().post(local.url("/trickle"), Form{});
        // Leaving the block ends the harness and its runtime while the server is still writing.
        // The server is declared outside, so it lives on to notice that the client is gone.
        ASSERT_TRUE(waitFor([&] { return trickle.started.load(); }));
    }
    EXPECT_TRUE(waitFor([&] { return trickle.clientGone.load(); }));
}

}  // namespace
