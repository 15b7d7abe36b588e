/*
 * Runs an nginx of its own for a test, in a scratch folder that holds its certificate,
 * configuration, log and files. The constructor makes the certificate and tries up to three times
 * to start the server; after that, files can be put at any time, and the log tells which paths
 * were answered.
 */
#include "tests/support/web_server.h"

#include "content/base/tool.h"

#include <QProcess>
#include <QTcpServer>
#include <fmt/core.h>

#include <csignal>
#include <sstream>
#include <sys/prctl.h>

namespace zunto {
namespace {

// One process, so that killing it leaves nothing behind.
constexpr auto configuration = R"(
daemon off;
master_process off;
pid nginx.pid;
events {{}}
http {{
    types {{ text/html html; }}
    log_format paths $uri;
    access_log access.log paths;
    client_body_temp_path temp;
    proxy_temp_path temp;
    fastcgi_temp_path temp;
    uwsgi_temp_path temp;
    scgi_temp_path temp;
    server {{
        listen 127.0.0.1:{0} ssl;
        listen 127.0.0.1:{1};
        ssl_certificate certificate.pem;
        ssl_certificate_key key.pem;
        root www;
        set $plain http://127.0.0.1:{1};
        location /slow/ {{ limit_rate 20k; }}
        {2}
    }}
}})";

} // namespace

WebServer::WebServer(const std::string& directives) : process(std::make_unique<QProcess>())
{
    // The alternative name carries the IP address, which clients compare with the host they asked
    // for. The folder's name gives each server its own subject.
    content::runTool({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes",
                      "-days", "2", "-subj", "/CN=" + folder.path().substr(folder.path().rfind('/') + 1), "-addext",
                      "subjectAltName=IP:127.0.0.1", "-keyout", folder / "key.pem", "-out", certificate()},
                     "openssl");
    // This runs in the child before nginx does, and has the kernel kill it if the tests die
    // without reaching the destructor.
    process->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    // Another test may take a port between our finding it free and the server's start.
    for (int attempt = 0; attempt < 3; ++attempt)
        if (start(directives))
            return;
    throw std::runtime_error{"nginx (package nginx-light) does not start: " +
                             process->readAllStandardError().toStdString()};
}

WebServer::~WebServer()
{
    kill();
}

bool WebServer::start(const std::string& directives)
{
    {
        // Both sockets are open at once, so the ports differ, and the block's end closes them for
        // nginx to take.
        QTcpServer free[2];
        for (auto& socket : free)
            socket.listen(QHostAddress::LocalHost);
        tlsPort = free[0].serverPort();
        plainPort = free[1].serverPort();
    }
    content::writeFile(folder / "nginx.conf", fmt::format(configuration, tlsPort, plainPort, directives));
    // The folder as prefix resolves the relative paths of the configuration, and errors go to
    // where the constructor reads them.
    process->start("/usr/sbin/nginx", {"-p", folder.path().c_str(), "-c", "nginx.conf", "-e", "stderr"});
    // It writes its process number once it listens.
    while (process->state() != QProcess::NotRunning && !content::readFileIfThere(folder / "nginx.pid"))
        process->waitForFinished(5);
    // A process that has ended, as on a taken port, means another attempt with new ports.
    return process->state() != QProcess::NotRunning;
}

void WebServer::put(std::string_view path, std::string_view bytes) const
{
    content::writeFile(folder / "www/" + std::string{path}, bytes);
}

void WebServer::kill()
{
    process->kill();
    process->waitForFinished();
}

std::string WebServer::url(std::string_view path) const
{
    return fmt::format("https://127.0.0.1:{}/{}", tlsPort, path);
}

std::string WebServer::plainUrl(std::string_view path) const
{
    return fmt::format("http://127.0.0.1:{}/{}", plainPort, path);
}

std::vector<std::string> WebServer::answered() const
{
    std::vector<std::string> paths;
    std::istringstream log{content::readFile(folder / "access.log")};
    for (std::string line; std::getline(log, line);)
        paths.push_back(line.substr(1));
    return paths;
}

} // namespace zunto
