// Start-up on a real X server: the program against a bare Qt window.
//
// Starts its own Xvfb (1280x1024, no window manager, black root), then runs
// the bare window and the program alternately, each in a fresh temporary
// working folder, and records for every run
//   - map:   the time from the start of the process until its top-level
//            window is mapped (MapNotify on the root window);
//   - frame: the time until a known pixel near the bottom of that window
//            shows its final colour (the root window is polled, so this is
//            what a user would see);
//   - peak:  VmHWM from /proc/PID/status once the process has gone idle.
// It prints every run, then the medians, the two time ratios and the
// difference in peak memory. The machines are shared: use many pairs.
//
//   x-startup [--pairs N] [--warmup N] [--program PATH] [--bare PATH] [--verbose]
//
// --verbose lets the programs' own output through and prints when each was
// started, on the monotonic clock, so their own time stamps can be set
// against it.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The pixel that tells the first frame is complete, relative to the
// window's top-left corner: the bottom row of the lowest card's picture
// (position 10, box at 168,528, its 92-pixel picture centred in 96), which
// is the frame's grey (113,113,113) in every playing card. The bare window
// paints its whole background in that grey.
constexpr int ProbeX = 168 + 2 + 46;
constexpr int ProbeY = 528 + 146;
constexpr unsigned long ProbeColour = 0x717171;

struct Run {
    double mapMs = -1;
    double frameMs = -1;
    double peakMiB = -1;
};

struct Options {
    int pairs = 15;
    int warmup = 2;
    std::string program = PROGRAM;
    std::string bare = BARE_WINDOW;
    bool verbose = false;
};

[[noreturn]] void Fail(const std::string& message)
{
    std::fprintf(stderr, "x-startup: %s\n", message.c_str());
    std::exit(2);
}

// Starts Xvfb on a free display and returns its pid and display name.
pid_t StartXvfb(std::string& display)
{
    int fds[2];
    if (pipe(fds) != 0)
        Fail("pipe");
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-br",
               "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(fds[0]);
    if (number.empty())
        Fail("Xvfb did not start (is it installed?)");
    display = ":" + number;
    return pid;
}

std::vector<std::string> ChildEnvironment(const std::string& display)
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.rfind("DISPLAY=", 0) == 0 || entry.rfind("QT_QPA_PLATFORM=", 0) == 0)
            continue;
        env.push_back(entry);
    }
    env.push_back("DISPLAY=" + display);
    return env;
}

pid_t Spawn(const std::string& program, const std::vector<std::string>& args,
            const std::vector<std::string>& env, const std::string& folder, bool verbose)
{
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& e : env)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(folder.c_str()) != 0)
            _exit(126);
        if (!verbose) {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, 1);
            dup2(null, 2);
        }
        execve(program.c_str(), argv.data(), envp.data());
        _exit(127);
    }
    return pid;
}

long CpuTicks(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const auto nameEnd = text.rfind(')');
    if (nameEnd == std::string::npos)
        return -1;
    // Fields after the command name: state is field 3, utime 14, stime 15.
    std::vector<std::string> fields;
    size_t at = nameEnd + 2;
    while (at < text.size()) {
        const size_t end = text.find(' ', at);
        fields.push_back(text.substr(at, end - at));
        if (end == std::string::npos)
            break;
        at = end + 1;
    }
    if (fields.size() < 13)
        return -1;
    return std::stol(fields[11]) + std::stol(fields[12]);
}

double PeakMiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10) / 1024.0;
    return -1;
}

// Waits until the process has used no CPU for 150 ms (at most 3 s).
void WaitUntilIdle(pid_t pid)
{
    const auto give_up = Clock::now() + std::chrono::seconds(3);
    long last = CpuTicks(pid);
    while (Clock::now() < give_up) {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        const long now = CpuTicks(pid);
        if (now == last)
            return;
        last = now;
    }
}

unsigned long RootPixel(Display* dpy, Window root, int x, int y)
{
    XImage* image = XGetImage(dpy, root, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return ~0UL;
    const unsigned long pixel = XGetPixel(image, 0, 0) & 0xffffff;
    XDestroyImage(image);
    return pixel;
}

Run RunOnce(Display* dpy, const std::string& program, const std::vector<std::string>& args,
            const std::vector<std::string>& env, bool verbose)
{
    const Window root = DefaultRootWindow(dpy);
    char folderTemplate[] = "/tmp/x-startup-XXXXXX";
    if (!mkdtemp(folderTemplate))
        Fail("mkdtemp");
    const std::string folder = folderTemplate;

    // Forget events of earlier runs.
    XSync(dpy, True);

    Run run;
    const Clock::time_point start = Clock::now();
    const pid_t pid = Spawn(program, args, env, folder, verbose);
    if (verbose) {
        // On CLOCK_MONOTONIC, as steady_clock: a program's own time stamps
        // can be set against it.
        const double at =
            std::chrono::duration<double, std::milli>(start.time_since_epoch()).count();
        std::printf("started %s at %.3f ms\n", program.c_str(), at);
        std::fflush(stdout);
    }
    const int fd = ConnectionNumber(dpy);
    const auto give_up = start + std::chrono::seconds(30);

    Window window = 0;
    while (!window && Clock::now() < give_up) {
        while (!window && XPending(dpy)) {
            XEvent event;
            XNextEvent(dpy, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect &&
                event.xmap.event == root) {
                run.mapMs = MsSince(start);
                window = event.xmap.window;
            }
        }
        if (!window) {
            pollfd p{fd, POLLIN, 0};
            poll(&p, 1, 20);
        }
    }

    if (window) {
        int x = 0, y = 0;
        Window child;
        XTranslateCoordinates(dpy, window, root, ProbeX, ProbeY, &x, &y, &child);
        while (Clock::now() < give_up) {
            if (RootPixel(dpy, root, x, y) == ProbeColour) {
                run.frameMs = MsSince(start);
                break;
            }
            // Short sleeps: fine enough, and the polling leaves the CPU to
            // the program and the X server.
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        WaitUntilIdle(pid);
        run.peakMiB = PeakMiB(pid);
    }

    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    // Let the X server repaint the root where the window was.
    XSync(dpy, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return run;
}

double Median(std::vector<double> values)
{
    values.erase(std::remove_if(values.begin(), values.end(), [](double v) { return v < 0; }),
                 values.end());
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

Options ParseOptions(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc)
                Fail("missing value after " + a);
            return argv[++i];
        };
        if (a == "--pairs")
            options.pairs = std::max(1, std::atoi(value().c_str()));
        else if (a == "--warmup")
            options.warmup = std::max(0, std::atoi(value().c_str()));
        else if (a == "--program")
            options.program = value();
        else if (a == "--bare")
            options.bare = value();
        else if (a == "--verbose")
            options.verbose = true;
        else
            Fail("unknown option " + a +
                 "; use --pairs N, --warmup N, --program PATH, --bare PATH, --verbose");
    }
    return options;
}

void Print(const char* what, int pair, const Run& r)
{
    std::printf("%-8s %3d  map %7.1f ms  frame %7.1f ms  peak %6.1f MiB\n", what, pair, r.mapMs,
                r.frameMs, r.peakMiB);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    const Options options = ParseOptions(argc, argv);
    signal(SIGPIPE, SIG_IGN);

    std::string display;
    const pid_t xvfb = StartXvfb(display);
    Display* dpy = XOpenDisplay(display.c_str());
    if (!dpy) {
        kill(xvfb, SIGTERM);
        Fail("cannot open display " + display);
    }
    XSelectInput(dpy, DefaultRootWindow(dpy), SubstructureNotifyMask);
    XSync(dpy, False);
    const std::vector<std::string> env = ChildEnvironment(display);
    const std::vector<std::string> bareArgs{"--stay"};

    std::printf("Xvfb %s, 1280x1024, no window manager; %d warm-up pairs, %d pairs\n",
                display.c_str(), options.warmup, options.pairs);
    std::printf("bare:    %s\nprogram: %s\n", options.bare.c_str(), options.program.c_str());

    for (int i = 0; i < options.warmup; ++i) {
        RunOnce(dpy, options.bare, bareArgs, env, options.verbose);
        RunOnce(dpy, options.program, {}, env, options.verbose);
    }
    std::vector<Run> bare, program;
    for (int i = 1; i <= options.pairs; ++i) {
        bare.push_back(RunOnce(dpy, options.bare, bareArgs, env, options.verbose));
        Print("bare", i, bare.back());
        program.push_back(RunOnce(dpy, options.program, {}, env, options.verbose));
        Print("program", i, program.back());
    }

    XCloseDisplay(dpy);
    kill(xvfb, SIGTERM);
    waitpid(xvfb, nullptr, 0);

    auto median = [](const std::vector<Run>& runs, double Run::*field) {
        std::vector<double> values;
        for (const Run& r : runs)
            values.push_back(r.*field);
        return Median(values);
    };
    const double bareMap = median(bare, &Run::mapMs), progMap = median(program, &Run::mapMs);
    const double bareFrame = median(bare, &Run::frameMs),
                 progFrame = median(program, &Run::frameMs);
    const double barePeak = median(bare, &Run::peakMiB), progPeak = median(program, &Run::peakMiB);
    std::printf("\nmedians of %d pairs   %12s %12s %10s\n", options.pairs, "first map",
                "full frame", "VmHWM");
    std::printf("bare window          %9.1f ms %9.1f ms %6.1f MiB\n", bareMap, bareFrame, barePeak);
    std::printf("program              %9.1f ms %9.1f ms %6.1f MiB\n", progMap, progFrame, progPeak);
    std::printf("ratio / difference   %12.2f %12.2f %+7.1f MiB\n", progMap / bareMap,
                progFrame / bareFrame, progPeak - barePeak);

    const bool complete = bareMap > 0 && progMap > 0 && bareFrame > 0 && progFrame > 0;
    return complete ? 0 : 1;
}
