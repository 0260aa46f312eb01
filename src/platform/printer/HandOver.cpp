#include "printer/detail/HandOver.h"

#include "printer/PrinterError.h"

#include <QIODevice>

#include <cups/cups.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>

namespace printer::detail {

namespace {

// Large enough that a card goes in few writes, small enough not to hold a 200-page
// document in memory twice.
constexpr qint64 kChunk = 64 * 1024;
// A server that neither answers nor goes away must not freeze the program.
constexpr int kConnectMs = 30000;
constexpr double kAnswerSeconds = 60;

std::function<void(HandOverStep)>& Hook() {
    static std::function<void(HandOverStep)> hook;
    return hook;
}

// The service's own words for the last failure of the client library.
std::string LastReason() {
    const char* text = cupsLastErrorString();
    if (text && *text) return text;
    return ippErrorString(cupsLastError());
}

[[noreturn]] void Refuse(const char* what, const std::string& reason) {
    throw PrinterError(
        PrinterError::Kind::Refused,
        std::string("the print service did not take the document (") + what + "): " + reason,
        reason);
}

// The print service cannot be reached, or stopped answering before it took the document.
[[noreturn]] void Unreachable(const char* what, int error) {
    throw PrinterError(PrinterError::Kind::Unreachable,
                       std::string("the print service does not answer (") + what + ", " +
                           cupsServer() + ")" +
                           (error ? std::string(": ") + std::strerror(error) : std::string()));
}

// What the queue says of its state; empty when it says nothing or cannot be asked.
std::string StateMessage(http_t* http, const QByteArray& queue) {
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                     "/printers/%s", queue.constData());
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-state-message");
    std::string said;
    if (ipp_t* response = cupsDoRequest(http, request, "/")) {
        if (ipp_attribute_t* a =
                ippFindAttribute(response, "printer-state-message", IPP_TAG_TEXT)) {
            if (const char* text = ippGetString(a, 0, nullptr)) said = text;
        }
        ippDelete(response);
    }
    return said;
}

struct CloseHttp {
    void operator()(http_t* http) const { httpClose(http); }
};

}  // namespace

bool PrintServiceAnswers() {
    std::unique_ptr<http_t, CloseHttp> http(httpConnect2(
        cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, kConnectMs, nullptr));
    return http != nullptr;
}

void SetHandOverHook(std::function<void(HandOverStep)> hook) { Hook() = std::move(hook); }

void ReachHandOverStep(HandOverStep step) {
    if (Hook()) Hook()(step);
}

void HandOver(const QString& queue, const QString& title, const QString& media, QIODevice& pdf) {
    // A service that goes away while the document is being written must end in a warning,
    // never in the program being killed by the broken connection.
    static const bool pipeIgnored = [] {
        std::signal(SIGPIPE, SIG_IGN);
        return true;
    }();
    (void)pipeIgnored;

    // An instance of a queue ("queue/instance") prints on its queue.
    const QByteArray name = queue.section(QLatin1Char('/'), 0, 0).toUtf8();
    const QByteArray jobTitle = title.toUtf8();
    const QByteArray resource = "/printers/" + name;
    errno = 0;
    std::unique_ptr<http_t, CloseHttp> http(httpConnect2(
        cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, kConnectMs, nullptr));
    if (!http) Unreachable("no connection", errno);
    httpSetTimeout(http.get(), kAnswerSeconds, nullptr, nullptr);

    // The queue the document was laid out for must still be there: the service's answer
    // for a queue that is gone says so, where creating the job would only say "not found".
    cups_dest_t* dest = cupsGetNamedDest(http.get(), name.constData(), nullptr);
    if (!dest) {
        if (httpError(http.get()) != 0) Unreachable("connection broken", httpError(http.get()));
        Refuse("queue gone", LastReason());
    }
    cupsFreeDests(1, dest);

    // The document is drawn on the printer's paper, within its margins: printed on that
    // paper as it is, never scaled or moved to fit another one.
    cups_option_t* options = nullptr;
    int count = cupsAddOption("print-scaling", "none", 0, &options);
    if (!media.isEmpty())
        count = cupsAddOption("media", media.toUtf8().constData(), count, &options);
    const int job =
        cupsCreateJob(http.get(), name.constData(), jobTitle.constData(), count, options);
    cupsFreeOptions(count, options);
    if (job <= 0) {
        if (httpError(http.get()) != 0) Unreachable("connection broken", httpError(http.get()));
        std::string reason = LastReason();
        // A queue that refuses jobs is given its reason by whoever stopped it ("sin papel").
        const std::string said = StateMessage(http.get(), name);
        if (!said.empty()) reason += " (" + said + ")";
        Refuse("job not created", reason);
    }
    ReachHandOverStep(HandOverStep::JobCreated);

    std::string reason;
    bool sent = false;
    bool answered = false;
    if (cupsStartDocument(http.get(), name.constData(), job, jobTitle.constData(), CUPS_FORMAT_PDF,
                          1) == HTTP_STATUS_CONTINUE) {
        bool first = true;
        bool stopped = false;
        while (!pdf.atEnd()) {
            const QByteArray chunk = pdf.read(kChunk);
            if (chunk.isEmpty()) {
                reason = "the document could not be read back: " + pdf.errorString().toStdString();
                break;
            }
            if (cupsWriteRequestData(http.get(), chunk.constData(),
                                     static_cast<size_t>(chunk.size())) != HTTP_STATUS_CONTINUE) {
                stopped = true;
                break;
            }
            if (first) ReachHandOverStep(HandOverStep::FirstPartSent);
            first = false;
        }
        sent = !stopped && reason.empty();
    }
    // The service's answer, read even after a failed write: it says why it stopped. No
    // answer at all means the service went away before it took the document.
    if (ipp_t* response = cupsGetResponse(http.get(), resource.constData())) {
        answered = true;
        if (ippGetStatusCode(response) > IPP_STATUS_OK_EVENTS_COMPLETE && reason.empty())
            reason = LastReason();
        ippDelete(response);
    }
    // A document not sent whole is not taken, whatever the answer.
    if (answered && reason.empty() && !sent) reason = LastReason();
    if (answered && reason.empty()) return;
    // A job left without its document is cancelled, on a connection of its own since this
    // one may be broken; a service that is gone has no job left to cancel.
    cupsCancelJob2(CUPS_HTTP_DEFAULT, name.constData(), job, 0);
    if (!answered) Unreachable("no answer to the document", httpError(http.get()));
    Refuse("document not taken", reason);
}

}  // namespace printer::detail
