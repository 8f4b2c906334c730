#pragma once

#include <functional>
#include <vector>

// Times are in milliseconds.
namespace Bench {

using Job = std::function<void()>;

constexpr int DefaultRuns = 9;

double TimeOnce(const Job& job);
/// `prepare` runs before each run of the job, and is not timed.
double BestOf(int nRuns, const Job& job, const Job& prepare = {});
double MedianOf(int nRuns, const Job& job, const Job& prepare = {});

/// The sample that the given share (0 to 1) of the samples does not exceed; there must be one.
double Percentile(std::vector<double> samples, double dShare);

/// The processor time that all threads of the process spend while the job runs.
double CpuTimeOf(const Job& job);
/// The same for the programs that the job runs and waits for.
double ChildCpuTimeOf(const Job& job);

/// The process's resident memory, now and at its highest so far.
double ResidentMiB();
double PeakResidentMiB();
/// The same of another process, and the processor time that it has spent so far; 0 once it has
/// ended.
double ResidentMiB(int iPid);
double CpuTimeOfProcess(int iPid);

int CountThreads();
int CountOpenFiles();

} // namespace Bench
