// The memory budget of a render run: what a job takes, what the run may take,
// when a job may start, what the system says, and the budget shared by jobs
// on several threads.

#include "commandline/MemoryBudget.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

constexpr qint64 MiB = 1024 * 1024;

TEST(MemoryBudget, TheRules)
{
    // A picture held in memory while it waits for the disk takes its file too.
    EXPECT_EQ(renderJobBytes(QSize(100, 10), 32 * MiB), 1000 * (4 + 8));
    // One encoded straight into its file: the drawn picture and a byte a pixel.
    EXPECT_EQ(renderJobBytes(QSize(15544, 3310), 32 * MiB), qint64(15544) * 3310 * (4 + 1));
    EXPECT_EQ(renderJobBytes(QSize(0, 10), 32 * MiB), 0);

    EXPECT_EQ(memoryBudget(4000 * MiB), 3000 * MiB);
    EXPECT_EQ(memoryBudget(-1), 0);

    struct Case {
        const char* why;
        qint64 inUse, job, budget;
        bool starts;
    };
    const Case cases[] = {
        {"fits", 300, 600, 1000, true},
        {"fills it exactly", 400, 600, 1000, true},
        {"would exceed it", 500, 600, 1000, false},
        {"larger than the budget, alone", 0, 5000, 1000, true},
        {"larger than the budget, beside another", 1, 5000, 1000, false},
        {"nothing while the large one runs", 5000, 1, 1000, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(jobMayStart(c.inUse, c.job, c.budget), c.starts) << c.why;
}

TEST(MemoryBudget, WhatTheSystemSays)
{
    const QByteArray meminfo = "MemTotal:       24683744 kB\nMemFree:        20733192 kB\nMemAvailable:   23398536 kB\n"
                               "Buffers:          212712 kB\n";
    EXPECT_EQ(memAvailableOf(meminfo), qint64(23398536) * 1024);
    EXPECT_EQ(memAvailableOf("MemTotal: 1 kB\nMemFree: 1 kB\n"), std::nullopt);  // kernels before 3.14
    EXPECT_EQ(memAvailableOf("MemAvailable: lots kB\n"), std::nullopt);
    const QByteArray status = "Name:\tglimmerset\nVmPeak:\t  300000 kB\nVmData:\t   20480 kB\nVmStk:\t     132 kB\n";
    EXPECT_EQ(statusBytesOf(status, "VmData"), 20 * MiB);
    EXPECT_EQ(statusBytesOf(status, "VmDat"), std::nullopt);
    // This machine tells something, and not nothing.
    ASSERT_TRUE(availableMemory().has_value());
    EXPECT_GT(*availableMemory(), 0);
}

// Jobs on eight threads never take more than the budget together, and one
// larger than the whole budget runs alone; every job gets its turn.
TEST(MemoryBudget, JobsWaitForRoomAndALargeOneRunsAlone)
{
    MemoryBudget budget(1000);
    std::atomic<qint64> inUse{0};
    std::atomic<qint64> most{0};
    std::atomic<int> done{0};
    std::atomic<bool> largeWasAlone{true};
    std::atomic<bool> overBudget{false};
    const auto job = [&](qint64 bytes) {
        budget.take(bytes);
        const qint64 now = inUse += bytes;
        qint64 seen = most;
        while (now > seen && !most.compare_exchange_weak(seen, now)) {
        }
        if (bytes > 1000 && now != bytes)
            largeWasAlone = false;
        if (bytes <= 1000 && now > 1000)
            overBudget = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        inUse -= bytes;
        budget.giveBack(bytes);
        ++done;
    };
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&, i] {
            for (int round = 0; round < 5; ++round)
                job(i == 3 && round == 2 ? 2500 : 300);
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(done, 40);
    EXPECT_TRUE(largeWasAlone);
    EXPECT_FALSE(overBudget);
    EXPECT_EQ(budget.mostInUse(), 2500);
    EXPECT_GE(most, 600);  // several at once while they fit
}

}  // namespace
