/*
 * Times jobs by the wall clock or by processor time, and reads memory, threads and open files from
 * /proc. The best and the median come from one sampler and differ only in the rank picked from the
 * sorted samples. Memory and processor time of a process that cannot be read come out as 0, which
 * callers can take as a sign that it has ended.
 */
#include "support/Measure.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

namespace Bench {

namespace {

// Preparation stays outside the timed call and does not follow the last run, so what the final job
// built is still there for the caller to check.
std::vector<double> Sample(int nRuns, const Job& job, const Job& prepare)
{
    std::vector<double> samples;
    for (int i = 0; i < nRuns; ++i) {
        if (prepare)
            prepare();
        samples.push_back(TimeOnce(job));
    }
    return samples;
}

// Process id 0 stands for the calling process.
std::string ProcFile(int iPid, const char* szName)
{
    return "/proc/" + (iPid ? std::to_string(iPid) : std::string("self")) + "/" + szName;
}

double ReadStatusMiB(const std::string& strKey, int iPid = 0)
{
    constexpr double KiBPerMiB = 1024;
    std::ifstream status(ProcFile(iPid, "status"));
    std::string strWord;
    // Stops at the key, so that the next word is its figure: 20480 KiB gives 20 MiB. If the file
    // or the key is missing, the stream has failed and the figure stays 0.
    while (status >> strWord && strWord != strKey) {
    }
    double dKiB = 0;
    status >> dKiB;
    return dKiB / KiBPerMiB;
}

double ReadChildCpuTime()
{
    using namespace std::chrono;
    // The system counts a child here only after it has ended and been waited for.
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return duration<double, std::milli>(
               seconds(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
               + microseconds(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec))
        .count();
}

int CountEntries(const char* szFolder)
{
    return static_cast<int>(std::distance(std::filesystem::directory_iterator(szFolder), {}));
}

} // namespace

double TimeOnce(const Job& job)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    job();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double BestOf(int nRuns, const Job& job, const Job& prepare)
{
    return Percentile(Sample(nRuns, job, prepare), 0);
}

double MedianOf(int nRuns, const Job& job, const Job& prepare)
{
    return Percentile(Sample(nRuns, job, prepare), 0.5);
}

double Percentile(std::vector<double> samples, double dShare)
{
    std::sort(samples.begin(), samples.end());
    // Nine samples and a share of 0.5 give rank 5, the middle one; a share of 0 is raised to rank
    // 1, the smallest. With no samples, at() throws.
    const double dRank = std::max(1.0, std::ceil(dShare * static_cast<double>(samples.size())));
    return samples.at(static_cast<size_t>(dRank) - 1);
}

double CpuTimeOf(const Job& job)
{
    constexpr double MsPerTick = 1000.0 / CLOCKS_PER_SEC;
    const std::clock_t start = std::clock();
    job();
    return static_cast<double>(std::clock() - start) * MsPerTick;
}

double ChildCpuTimeOf(const Job& job)
{
    const double dStart = ReadChildCpuTime();
    job();
    return ReadChildCpuTime() - dStart;
}

double ResidentMiB()
{
    return ReadStatusMiB("VmRSS:");
}

double PeakResidentMiB()
{
    return ReadStatusMiB("VmHWM:");
}

double ResidentMiB(int iPid)
{
    return ReadStatusMiB("VmRSS:", iPid);
}

double CpuTimeOfProcess(int iPid)
{
    std::ifstream stat(ProcFile(iPid, "stat"));
    std::string strLine;
    std::getline(stat, strLine);
    // The name in brackets may hold blanks; user and system time are the 12th and 13th fields
    // after it.
    const size_t iEnd = strLine.rfind(')');
    // The file of an ended process cannot be opened, which leaves the line empty.
    if (iEnd == std::string::npos)
        return 0;
    std::istringstream fields(strLine.substr(iEnd + 1));
    std::string strField;
    for (int i = 0; i < 11; ++i)
        fields >> strField;
    double dUserTicks = 0;
    double dSystemTicks = 0;
    fields >> dUserTicks >> dSystemTicks;
    // At 100 ticks a second, 7 user and 5 system ticks make 120 ms, and the figure moves in steps
    // of 10.
    return (dUserTicks + dSystemTicks) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

int CountThreads()
{
    return CountEntries("/proc/self/task");
}

int CountOpenFiles()
{
    // Includes the descriptor that listing the folder itself holds open; it cancels out between
    // two counts.
    return CountEntries("/proc/self/fd");
}

} // namespace Bench
