#include "SpireloCalc.h"

#include "CommandLine.h"
#include "DesignFiles.h"
#include "Help.h"
#include "Output.h"
#include "Messages.h"
#include "Reports.h"
#include "Rows.h"
#include "TextConversion.h"
#include "Translation.h"

namespace {

// The command line reads and writes numbers with a full stop in every locale,
// so that a command means the same on every machine and its tables can be
// read by other programs; the windows keep the user's separator.
class FullStopScope {
public:
    FullStopScope() : saved_(DecimalSeparator()) { SetDecimalSeparator(u'.'); }
    ~FullStopScope() { SetDecimalSeparator(saved_); }
    FullStopScope(const FullStopScope&) = delete;
    FullStopScope& operator=(const FullStopScope&) = delete;

private:
    char16_t saved_;
};

int Run(const Request& request, std::ostream& out, std::ostream& err)
{
    switch (request.action) {
    case Request::Action::ProgramHelp:
        WriteProgramHelp(out);
        return ExitSuccess;
    case Request::Action::CommandHelp:
        WriteCommandHelp(*request.command, out);
        return ExitSuccess;
    case Request::Action::Version:
        WriteVersion(out);
        return ExitSuccess;
    case Request::Action::Calculate:
        break;
    }
    // The calculations' own messages follow the language; the command line's
    // options, help and framing are English in every language.
    const i18n::LanguageScope inUse(request.language ? std::string_view(*request.language)
                                                     : i18n::PreferredLanguage());
    return RunWithDesignFiles(request, out, err);
}

}  // namespace

int RunSpireloCalc(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    const FullStopScope fullStop;
    const auto parsed = ParseCommandLine(arguments);
    const int status = std::holds_alternative<UsageProblem>(parsed)
                           ? ReportUsage(std::get<UsageProblem>(parsed), err)
                           : Run(std::get<Request>(parsed), out, err);
    // A write that failed is a failure, whatever the calculations gave; a
    // reader that went away (| head) needs no word.
    out.flush();
    if (!out) {
        if (!ReaderWentAway(out))
            err << reports::commandline::WriteFailed(WriteFailureReason(out)) << '\n';
        return ExitOutputFailed;
    }
    return status;
}
