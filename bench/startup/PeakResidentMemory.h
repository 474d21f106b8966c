// The peak resident set of this process as the kernel keeps it (VmHWM), and
// the child runs that report it: each measured process is started afresh, so
// no page of the measuring process counts in what it reports.
#pragma once

#include <cstdio>
#include <cstring>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace PeakResidentMemory {

// VmHWM of this process in kB; 0 when /proc cannot say.
inline long PeakKb()
{
    FILE *status = std::fopen("/proc/self/status", "r");
    if (!status)
        return 0;
    char line[256];
    long kb = 0;
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, "VmHWM:", 6) == 0)
            kb = std::strtol(line + 6, nullptr, 10);
    std::fclose(status);
    return kb;
}

// One line on stdout for the parent: "<moment> <kB>".
inline void Print(const char *moment)
{
    std::printf("%s %ld\n", moment, PeakKb());
    std::fflush(stdout);
}

// What a child printed at its two moments; both 0 when it failed.
struct Peaks {
    long visible = 0;
    long settled = 0;
};

// Runs the program with those arguments (argv[0] its path) and reads its lines.
inline Peaks RunChild(const std::vector<std::string> &arguments)
{
    Peaks peaks;
    int out[2];
    if (pipe(out) != 0)
        return peaks;
    const pid_t pid = fork();
    if (pid < 0)
        return peaks;
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        std::vector<char *> argv;
        for (const std::string &a : arguments)
            argv.push_back(const_cast<char *>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buffer[512];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, size_t(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return peaks;
    long kb = 0;
    char moment[32];
    for (const char *p = text.c_str(); *p;) {
        if (std::sscanf(p, "%31s %ld", moment, &kb) == 2) {
            if (std::strcmp(moment, "visible") == 0)
                peaks.visible = kb;
            else if (std::strcmp(moment, "settled") == 0)
                peaks.settled = kb;
        }
        const char *end = std::strchr(p, '\n');
        if (!end)
            break;
        p = end + 1;
    }
    return peaks;
}

} // namespace PeakResidentMemory
