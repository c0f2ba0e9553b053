// Runs the end-to-end tests, each leaving a record in the build folder: what
// the programs it started printed, and for a failed test a picture of the
// screen as it was at the first failure.
#include "Programs.h"
#include "XSession.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class Record : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo& test) override
    {
        std::filesystem::create_directories(e2e::RecordFolder());
        FStem = e2e::RecordFolder() + "/" + e2e::RecordName(test.test_suite_name(), test.name());
        std::filesystem::remove(FStem + ".png");
        const std::string output = FStem + ".output.txt";
        std::filesystem::remove(output);
        e2e::XSession::SetProgramOutput(output);
        FPictured = false;
    }

    void OnTestPartResult(const ::testing::TestPartResult& result) override
    {
        if (!result.failed() || FPictured || FStem.empty())
            return;
        FPictured = true;
        if (e2e::XSession* session = e2e::XSession::Latest())
            session->CaptureScreen().SavePng(FStem + ".png");
    }

    void OnTestEnd(const ::testing::TestInfo&) override
    {
        e2e::XSession::SetProgramOutput({});
        FStem.clear();
    }

    std::string FStem;
    bool FPictured = false;
};

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new Record);
    return RUN_ALL_TESTS();
}
