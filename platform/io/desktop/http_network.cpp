/*
 * Fetches and watches addresses with Qt's network classes, or answers them from the bundled
 * server. Each job is driven by one single-shot timer: while the job has no reply its firing
 * starts the work, and while it has one its firing means that the answer took too long. Callbacks
 * may destroy the job that calls them, so a job's own state is settled first and the callback
 * comes last, or its survival is checked. The jobs share one client, made on first need.
 */
#include "platform/io/desktop/http_network.h"

#include "runtime/base/log.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QTimer>

namespace zunto {
namespace {

using std::chrono::milliseconds;

/// Letting go of a reply aborts it in silence, also from inside one of its own signals.
struct Abandon {
    void operator()(QNetworkReply* reply) const
    {
        // `abort` emits `finished` at once, which would lead back into the job, so the signals are
        // cut first.
        reply->disconnect();
        reply->abort();
        // Deletion waits for the event loop, because the reply may be in the middle of emitting a
        // signal.
        reply->deleteLater();
    }
};
using Reply = std::unique_ptr<QNetworkReply, Abandon>;

/// Null unless it is an http or https address: Qt would also fetch local files.
std::optional<QUrl> webAddress(const std::string& text)
{
    // Text without a scheme gives null as well, since nothing is added to complete it.
    QUrl url{QString::fromStdString(text)};
    if (url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https"))
        return url;
    return std::nullopt;
}

// Gives 0 while no status has arrived, because an absent attribute converts to 0.
int statusOf(const QNetworkReply& reply)
{
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// An empty path leaves Qt's defaults as they are. A file that cannot be read, or has no
// certificate in it, is logged and leaves just the system's authorities.
QSslConfiguration trusting(const std::string& pemFile)
{
    auto tls = QSslConfiguration::defaultConfiguration();
    if (pemFile.empty())
        return tls;
    QFile file{QString::fromStdString(pemFile)};
    const auto extra = file.open(QFile::ReadOnly) ? QSslCertificate::fromDevice(&file) : QList<QSslCertificate>{};
    if (extra.isEmpty())
        log::warn("{} holds no certificate", pemFile);
    tls.setCaCertificates(QSslConfiguration::systemCaCertificates() + extra);
    return tls;
}

/// A job with a timer, whose callbacks may destroy it.
class TimedJob : public Network::Job {
protected:
    // The action uses members of the derived class, which do not exist yet. A start with 0 ms runs
    // it from the event loop, after construction is complete and the caller has the job in hand.
    template <typename Action>
    explicit TimedJob(Action due)
    {
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, due);
        timer.start(0);
    }

    // Starting a running timer replaces its span. Rounding up keeps a wait from ending early: 1.2
    // ms becomes 2 ms.
    void wait(Duration span) { timer.start(std::chrono::ceil<milliseconds>(span)); }

    /// Runs a copy of the callback, and tells whether the job has survived it.
    template <typename Callback, typename... Arguments>
    bool tell(Callback callback, Arguments... arguments)
    {
        // `life` goes with the job, so this pointer expires if the callback destroys it. The
        // callback itself is a parameter and outlives the job. After a false result no member may
        // be touched.
        const std::weak_ptr watch = life;
        if (callback)
            callback(std::move(arguments)...);
        return !watch.expired();
    }

    QTimer timer;
    Reply reply;

private:
    std::shared_ptr<bool> life = std::make_shared<bool>();
};

} // namespace

struct HttpNetwork::Client {
    QNetworkRequest requestFor(const QUrl& url) const
    {
        QNetworkRequest request{url};
        request.setSslConfiguration(tls);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
        // Cookies that a server sends are not stored.
        request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
        request.setMaximumRedirectsAllowed(5);
        request.setRawHeader("Accept-Encoding", "identity"); // So that the announced length is the body's.
        return request;
    }

    QSslConfiguration tls;
    QNetworkAccessManager manager;
};

// Fetches one address and ends in `finish`, whether by success, failure or time-out.
class HttpNetwork::Transfer : public TimedJob {
public:
    Transfer(HttpNetwork& network, Request request, Progress progress, Completion completion)
        : TimedJob([this] { reply ? fail("no answer in time") : begin(); }), network(network),
          request(std::move(request)), progress(std::move(progress)), completion(std::move(completion))
    {
    }

private:
    void begin()
    {
        if (BundledServer::serves(request.url)) {
            auto answer = network.bundled.answer(request);
            // A bundled body arrives whole, so its progress is reported once, as complete. If that
            // report destroys the job, `finish` must not run. A failed answer has no size and
            // skips the report.
            if (!answer || tell(progress, answer->size(), answer->size()))
                finish(std::move(answer));
            return;
        }
        const auto url = webAddress(request.url);
        if (!url)
            return fail("not a web address");
        auto& client = network.client();
        reply.reset(client.manager.get(client.requestFor(*url)));
        QObject::connect(reply.get(), &QNetworkReply::readyRead, [this] { receive(); });
        QObject::connect(reply.get(), &QNetworkReply::finished, [this] { conclude(); });
        // `receive` starts this wait anew with each block, so the time-out limits the silence
        // between blocks and not the whole transfer.
        wait(request.timeout);
    }

    void receive()
    {
        if (statusOf(*reply) / 100 != 2) { // An error page has until the time-out to end.
            reply->skip(reply->bytesAvailable());
            return;
        }
        // This is 0 if the server announces no length, and progress then passes 0 on as the total.
        const auto total = reply->header(QNetworkRequest::ContentLengthHeader).toULongLong();
        // Reads at most one byte beyond the limit, enough to notice the excess. With a limit of
        // 1000 and 900 bytes held, up to 101 are read: 1000 in all still pass, 1001 fail.
        const auto block = reply->read(
            static_cast<qint64>(std::min<std::size_t>(reply->bytesAvailable(), request.maxBytes - body.size() + 1)));
        body.append(block.data(), static_cast<std::size_t>(block.size()));
        if (total > request.maxBytes || body.size() > request.maxBytes)
            return fail(fmt::format("longer than {} bytes", request.maxBytes));
        wait(request.timeout);
        // Must stay last, since the callback may have destroyed the job.
        tell(progress, body.size(), static_cast<std::size_t>(total));
    }

    void conclude()
    {
        if (reply->error() != QNetworkReply::NoError)
            return fail(reply->errorString().toStdString());
        // Some statuses outside 200 to 299, such as 304, are no error to Qt, so they are turned
        // away here.
        if (statusOf(*reply) / 100 != 2)
            return fail(fmt::format("status {}", statusOf(*reply)));
        finish(std::move(body));
    }

    void fail(std::string_view why) { finish(failure(fmt::format("{}: {}", request.url, why))); }

    void finish(Result<std::string> result)
    {
        // The timer must stop before the reply goes: if it fired without a reply, it would begin
        // the transfer again.
        timer.stop();
        reply.reset();
        tell(std::move(completion), std::move(result));
    }

    // The job uses the network's client and options through this reference, so the network must
    // outlive it.
    HttpNetwork& network;
    Request request;
    Progress progress;
    Completion completion;
    std::string body;
};

// Asks for an address's headers again and again, and reports only when the outcome differs from
// the last one. The same timer serves as time-out during a request and as pause between two.
class HttpNetwork::Monitor : public TimedJob {
public:
    Monitor(HttpNetwork& network, std::string url, std::function<void(bool)> report)
        : TimedJob([this] { reply ? note(false) : probe(); }), network(network), url(std::move(url)),
          report(std::move(report))
    {
    }

private:
    void probe()
    {
        const bool bundled = BundledServer::serves(url);
        const auto address = webAddress(url);
        if (bundled || !address) {
            // The timer is not started again, so this one report is the last.
            tell(report, bundled); // Neither can ever change.
            return;
        }
        auto& client = network.client();
        reply.reset(client.manager.head(client.requestFor(*address)));
        // Any status will do: a refusal has come over the network too.
        QObject::connect(reply.get(), &QNetworkReply::finished, [this] { note(statusOf(*reply) != 0); });
        wait(Request{}.timeout);
    }

    void note(bool reachable)
    {
        // Without a reply the timer's next firing probes again instead of noting a failure.
        reply.reset();
        // The next wait is set before the report, which may destroy the job. `reported` starts
        // empty, so the first outcome is always told: yes, yes, no gives the reports yes and no.
        wait(reachable ? network.options.recheckReachable : network.options.recheckUnreachable);
        if (std::exchange(reported, reachable) != reachable)
            tell(report, reachable);
    }

    HttpNetwork& network;
    std::string url;
    std::function<void(bool)> report;
    std::optional<bool> reported;
};

HttpNetwork::HttpNetwork(BundledServer bundled, Options options)
    : bundled(std::move(bundled)), options(std::move(options))
{
}

HttpNetwork::~HttpNetwork() = default;

std::unique_ptr<Network::Job> HttpNetwork::get(const Request& request, Progress progress, Completion completion)
{
    return std::make_unique<Transfer>(*this, request, std::move(progress), std::move(completion));
}

std::unique_ptr<Network::Job> HttpNetwork::monitor(const std::string& url, std::function<void(bool)> report)
{
    return std::make_unique<Monitor>(*this, url, std::move(report));
}

// Bundled and unusable addresses are dealt with before this is called, so they do not load the
// network stack.
HttpNetwork::Client& HttpNetwork::client()
{
    if (!started) {
        started = std::make_unique<Client>();
        started->tls = trusting(options.trustedCertificate);
    }
    return *started;
}

} // namespace zunto
