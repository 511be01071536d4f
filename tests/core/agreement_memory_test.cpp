// The agreement against a very large coding file: it is read front to back, its identical
// lines held once, so the comparison runs in little memory. Checked in a child process whose
// address space is limited to a little more than it has when it starts.
#include "core/agreement/agreement_run.h"
#include "core/text/collation.h"
#include "temp_tree.h"

#include <gtest/gtest.h>

#include <fstream>
#include <new>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace torva;
using namespace torva::agreement;
using torva::test::crlf;
using torva::test::TempDir;
using torva::test::writeFile;

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool Sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) ||                         \
    __has_feature(memory_sanitizer)
constexpr bool Sanitized = true;
#else
constexpr bool Sanitized = false;
#endif
#else
constexpr bool Sanitized = false;
#endif

// The address space the process has now, in bytes.
rlim_t addressSpace() {
    std::ifstream statm("/proc/self/statm");
    rlim_t pages = 0;
    statm >> pages;
    return pages * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE));
}

constexpr long long Copies = 5'000'000; // 85 MB of one line

} // namespace

TEST(AgreementMemory, LargeCodingFileInBoundedMemory) {
    if (Sanitized)
        GTEST_SKIP() << "the sanitizers reserve more address space than the limit allows";
    TempDir a, b;
    {
        std::ofstream out(a.path() / "eins.aco", std::ios::binary);
        std::string block;
        for (int i = 0; i < 10'000; ++i)
            block += "   10   20Angst\r\n";
        for (long long i = 0; i < Copies / 10'000; ++i)
            out << block;
        out << "   30   40Zorn\r\n   30   40Zorn\r\n";
        // A last line of 20 MB blanks without a line end: no coding line.
        out << std::string(20 << 20, ' ');
    }
    writeFile(b.path() / "eins.aco", crlf({"   10   20Angst"}));
    (void)text::compareCaseBlind("a", "b"); // the collator, as every run has it, made here

    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // 64 MB beyond what the process holds: the file alone is more than that.
        const rlimit limit{addressSpace() + (64 << 20), addressSpace() + (64 << 20)};
        ::setrlimit(RLIMIT_AS, &limit);
        int status = 3;
        try {
            const auto r = compareCoders(a.str(), b.str(), {"eins.mp3"}, 90, std::nullopt, {});
            // Units 0 .. 40. Angst: both code 10 .. 20; Zorn: only A 30 .. 40.
            const bool right =
                r && r->comparedFiles == 1 && r->codes.size() == 2 && r->codes[0].code == "Angst" &&
                r->codes[0].positions == PositionCounts{11, 0, 0, 30} &&
                r->codes[0].segments == SegmentCounts{Copies, 0, 1, 0} &&
                r->codes[1].code == "Zorn" &&
                r->codes[1].positions == PositionCounts{0, 11, 0, 30} &&
                r->codes[1].segments == SegmentCounts{0, 2, 0, 0} && r->files.size() == 1 &&
                r->files[0].segments.size() == 1 && r->files[0].segments[0].count == 2 &&
                r->files[0].segments[0].startText == "   30" &&
                r->files[0].segments[0].endText == "   40";
            status = right ? 0 : 1;
        } catch (const std::bad_alloc&) {
            status = 2;
        } catch (...) {
            status = 3;
        }
        ::_exit(status);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: wrong figures, 2: out of memory, 3: other failure";
}
