/*
 * Turns the command line into a HostOptions in one pass from left to right, then checks the
 * options against each other. ArgumentReader keeps the position, so an option's value is consumed
 * with it and is never taken for an option. Any fault throws HostOptionsError at once, so a caller
 * gets either a complete set of options or none.
 */
#include "src/app/HostOptions.h"

#include <charconv>
#include <cmath>
#include <set>

namespace Code::App {

namespace {

// Next does not check for the end, so Done must be asked first; Parse does so in its loop and
// ValueOf before it reads.
class ArgumentReader {
public:
    explicit ArgumentReader(const std::vector<std::string>& args) : args_(args) {}

    bool Done() const { return at_ >= args_.size(); }
    const std::string& Next() { return args_[at_++]; }

    const std::string& ValueOf(const std::string& option) {
        // A following option is not swallowed as a value: "--seconds --headless" reports that
        // --seconds needs one. A single dash passes, so "-5" reaches the number readers and is
        // refused there.
        if (Done() || args_[at_].rfind("--", 0) == 0) throw HostOptionsError(option + " needs a value");
        return Next();
    }

private:
    // Refers to the caller's list, which must outlive the reader and stay unchanged, as the
    // strings handed out are references into it too.
    const std::vector<std::string>& args_;
    size_t at_ = 0;
};

// The decimal point is a dot whatever the locale, because from_chars ignores it.
double Seconds(const std::string& option, const std::string& text, bool allowZero) {
    double value = 0.0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end test refuses trailing text such as "1.5s", and the finite test refuses "inf" and
    // "nan", which from_chars accepts as numbers.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0.0 ||
        (!allowZero && value == 0.0))
        throw HostOptionsError(option + " takes a " + (allowZero ? "non-negative" : "positive") +
                               " number of seconds, not \"" + text + "\"");
    return value;
}

template <class Int>
Int Whole(const std::string& option, const std::string& text, Int min, const char* what) {
    Int value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number too large for Int sets ec and is refused, not wrapped. An unsigned Int refuses a
    // minus sign outright, so "-1" cannot become a huge seed.
    if (ec != std::errc() || end != text.data() + text.size() || value < min)
        throw HostOptionsError(option + " takes " + what + ", not \"" + text + "\"");
    return value;
}

}  // namespace

HostOptions HostOptions::Parse(const std::vector<std::string>& args) {
    HostOptions options;
    std::set<std::string> seen;
    bool atGiven = false;
    ArgumentReader reader(args);
    while (!reader.Done()) {
        const std::string& option = reader.Next();
        // Spellings are compared as written, so -h and --help together are not a repeat.
        if (!seen.insert(option).second) throw HostOptionsError(option + " is given twice");
        if (option == "--help" || option == "-h") {
            options.help = true;
        } else if (option == "--headless") {
            options.headless = true;
        } else if (option == "--seconds") {
            options.seconds = Seconds(option, reader.ValueOf(option), false);
        } else if (option == "--frames") {
            options.frames = Whole<int64_t>(option, reader.ValueOf(option), 1, "a whole number of frames above 0");
        } else if (option == "--data-dir") {
            const std::string& dir = reader.ValueOf(option);
            // An empty argument gets past ValueOf, which looks only for a missing value or a
            // leading "--".
            if (dir.empty()) throw HostOptionsError("--data-dir needs a folder");
            options.dataDir = dir;
        } else if (option == "--assets") {
            const std::string& dir = reader.ValueOf(option);
            if (dir.empty()) throw HostOptionsError("--assets needs a folder");
            options.assetsDir = dir;
        } else if (option == "--seed") {
            options.seed = Whole<uint64_t>(option, reader.ValueOf(option), 0, "a whole number from 0 up");
        } else if (option == "--screenshot") {
            const std::string& file = reader.ValueOf(option);
            if (file.empty()) throw HostOptionsError("--screenshot needs a file name");
            options.screenshot = file;
        } else if (option == "--at") {
            // Zero is allowed here, for a picture of the start, but not for --seconds.
            options.screenshotAt = Seconds(option, reader.ValueOf(option), true);
            // Recorded separately because 0, the default of screenshotAt, is also a valid answer.
            atGiven = true;
        } else {
            throw HostOptionsError("unknown option \"" + option + "\"");
        }
    }
    // Help skips the checks between options below, but a bad option or value in the same line has
    // already thrown.
    if (options.help) return options;
    if (options.seconds && options.frames) throw HostOptionsError("give --seconds or --frames, not both");
    if (options.screenshot && !atGiven) throw HostOptionsError("--screenshot needs --at SECONDS");
    if (atGiven && !options.screenshot) throw HostOptionsError("--at needs --screenshot FILE");
    // Only a limit in seconds can be compared here. With --frames, a time that is never reached
    // shows up at the end of Host's run.
    if (options.screenshot && options.seconds && options.screenshotAt > *options.seconds)
        throw HostOptionsError("--at is after the run ends (--seconds)");
    return options;
}

// Written by hand beside Parse: a new option needs a branch there and a line here.
std::string HostOptions::Usage(const std::string& program) {
    return "Usage: " + program + " [options]\n"
           "\n"
           "  --headless             run without a window or sound, on a virtual clock (1/60 s a frame)\n"
           "  --seconds S            quit after S seconds of engine time\n"
           "  --frames N             quit after N frames\n"
           "  --data-dir DIR         keep the player's progress in DIR\n"
           "                         (default: $XDG_DATA_HOME/soulmarch or ~/.local/share/soulmarch)\n"
           "  --assets DIR           read the game's data from DIR (default: the assets folder found\n"
           "                         next to the program)\n"
           "  --seed N               seed the game's random numbers, to repeat a run\n"
           "  --screenshot FILE      write the frame to FILE (PNG) once the game time reaches --at\n"
           "  --at SECONDS           the game time of the screenshot\n"
           "  --help                 show this help\n";
}

}  // namespace Code::App
