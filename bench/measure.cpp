// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmark: on the X server of $DISPLAY (bench/run starts an Xvfb),
//   measure <program> <bare window> <inside> [runs]
// 1. starts the program and the bare window in turn, runs times each,
//    timing exec up to the X server's MapNotify of the window, and reads
//    each process's peak resident memory once it has painted;
// 2. runs <inside> runs times, each a fresh process timing the first visits
//    and the handlers from within;
// and prints one table of medians. It never fails on a time.
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

long peakKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

pid_t spawn(const char* path, int out = -1)
{
    const pid_t pid = fork();
    if (pid == 0) {
        if (out >= 0)
            dup2(out, STDOUT_FILENO);
        execl(path, path, static_cast<char*>(nullptr));
        std::perror(path);
        _exit(127);
    }
    return pid;
}

void end(pid_t pid)
{
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

struct Start {
    double mapped = -1;  // ms from exec to MapNotify
    long peak = -1;      // KiB, once painted
};

// Starts the program and waits for a top-level window of it to be mapped.
Start startOnce(xcb_connection_t* x, const char* path)
{
    while (xcb_generic_event_t* e = xcb_poll_for_event(x))
        std::free(e);
    Start result;
    const Clock::time_point start = Clock::now();
    const pid_t pid = spawn(path);
    pollfd fd{xcb_get_file_descriptor(x), POLLIN, 0};
    while (result.mapped < 0 && ms(Clock::now() - start) < 10000) {
        poll(&fd, 1, 100);
        while (xcb_generic_event_t* e = xcb_poll_for_event(x)) {
            if ((e->response_type & 0x7F) == XCB_MAP_NOTIFY &&
                !reinterpret_cast<xcb_map_notify_event_t*>(e)->override_redirect && result.mapped < 0)
                result.mapped = ms(Clock::now() - start);
            std::free(e);
        }
    }
    // Time to paint and settle before the memory is read.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    result.peak = peakKiB(pid);
    end(pid);
    return result;
}

// One run of the inside benchmark: its lines "kind what value".
std::vector<std::tuple<std::string, std::string, double>> insideOnce(const char* path)
{
    int pipeFd[2];
    std::vector<std::tuple<std::string, std::string, double>> lines;
    if (pipe(pipeFd) != 0)
        return lines;
    const pid_t pid = spawn(path, pipeFd[1]);
    close(pipeFd[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(pipeFd[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, size_t(n));
    close(pipeFd[0]);
    waitpid(pid, nullptr, 0);
    std::istringstream in(text);
    std::string kind, what;
    double value;
    while (in >> kind >> what >> value)
        lines.emplace_back(kind, what, value);
    return lines;
}

std::string fmt(const char* format, double a)
{
    char s[64];
    std::snprintf(s, sizeof s, format, a);
    return s;
}

std::string range(const std::vector<double>& v, const char* format)
{
    if (v.empty())
        return "-";
    const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
    return fmt(format, median(v)) + " (" + fmt(format, *lo) + "-" + fmt(format, *hi) + ")";
}

void row(const std::string& what, const std::string& program, const std::string& bare, const std::string& goal)
{
    std::printf("| %-34s | %-24s | %-24s | %-28s |\n", what.c_str(), program.c_str(), bare.c_str(), goal.c_str());
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <program> <bare window> <inside> [runs]\n", argv[0]);
        return 2;
    }
    const char* program = argv[1];
    const char* bare = argv[2];
    const char* inside = argv[3];
    const int runs = argc > 4 ? std::max(1, std::atoi(argv[4])) : 21;
    std::signal(SIGPIPE, SIG_IGN);

    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "measure: no X server at DISPLAY\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);

    // Both once, unmeasured, so that neither pays for a cold disk cache.
    startOnce(x, bare);
    startOnce(x, program);

    std::vector<double> mapProgram, mapBare, peakProgram, peakBare;
    for (int i = 0; i < runs; ++i) {
        // Alternated, and in turn the one or the other first.
        for (int k = 0; k < 2; ++k) {
            const bool isProgram = (i + k) % 2 == 0;
            const Start s = startOnce(x, isProgram ? program : bare);
            if (s.mapped >= 0)
                (isProgram ? mapProgram : mapBare).push_back(s.mapped);
            if (s.peak >= 0)
                (isProgram ? peakProgram : peakBare).push_back(s.peak / 1024.0);
        }
        std::fprintf(stderr, "\rstart-up runs: %d/%d", i + 1, runs);
    }
    std::fprintf(stderr, "\n");

    std::vector<std::string> order;  // first seen order of the inside figures
    std::map<std::string, std::vector<double>> figures;
    for (int i = 0; i < runs; ++i) {
        for (const auto& [kind, what, value] : insideOnce(inside)) {
            const std::string key = kind + " " + what;
            if (!figures.count(key))
                order.push_back(key);
            figures[key].push_back(kind == "memory" ? value / 1024.0 : value);
        }
        std::fprintf(stderr, "\rin-process runs: %d/%d", i + 1, runs);
    }
    std::fprintf(stderr, "\n");
    xcb_disconnect(x);

    const double bareMap = median(mapBare), bareRss = median(peakBare);
    std::printf("Medians (lowest-highest) of %d alternated runs each; times in ms, memory in MiB (VmHWM).\n\n", runs);
    row("what", "program", "bare window", "goal");
    std::printf("|%s|%s|%s|%s|\n", std::string(36, '-').c_str(), std::string(26, '-').c_str(),
                std::string(26, '-').c_str(), std::string(30, '-').c_str());
    row("exec to Form1 mapped (MapNotify)", range(mapProgram, "%.1f"), range(mapBare, "%.1f"),
        fmt("<= 1.3x; now %.2fx", bareMap > 0 ? median(mapProgram) / bareMap : 0));
    row("peak memory after start", range(peakProgram, "%.1f"), range(peakBare, "%.1f"), "");
    double worstHandler = 0;
    std::string worstName;
    for (const std::string& key : order) {
        const std::vector<double>& v = figures[key];
        const std::string what = key.substr(key.find(' ') + 1);
        if (key.rfind("memory ", 0) == 0) {
            if (what == "all")
                row("peak memory, every window visited", range(v, "%.1f"), fmt("%.1f", bareRss),
                    fmt("<= bare + 20 = %.1f", bareRss + 20));
            else
                row("peak memory, in process, " + what, range(v, "%.1f"), "", "");
        } else if (key.rfind("part ", 0) == 0) {
            row("  of it, " + what.substr(what.rfind('.') + 1), range(v, "%.2f"), "", "");
        } else if (what.rfind("start.", 0) == 0) {
            row("in process: start to Form1 painted", range(v, "%.2f"), "", "");
        } else if (what.rfind("main.", 0) == 0) {
            row("in process: main to Form1 painted", range(v, "%.2f"), "", "");
        } else if (what.rfind("visit.", 0) == 0) {
            row("first visit " + what.substr(6) + ", painted", range(v, "%.2f"), "", "<= 16");
        } else {
            if (median(v) > worstHandler) {
                worstHandler = median(v);
                worstName = what;
            }
            row("handler " + what + ", painted", range(v, "%.2f"), "", "<= 5");
        }
    }
    row("slowest handler (median)", fmt("%.2f", worstHandler) + " " + worstName, "", "<= 5");
    return 0;
}
