// Random play: many games of random clicks through the window system, on
// cells and on "?", between turns and in the middle of walks and removals,
// with fast double-clicks, presses released elsewhere and close requests
// (where the window has a close button). After every click the game's state
// must hold together.
//
//   KUBRO_STRESS_CLICKS=1000000 KUBRO_STRESS_SEED=N build/tests/kubro_tests --gtest_filter='RandomPlay*'
//
// runs a long one; a failure prints its seed, so it can be replayed.
#include "GameFixture.h"

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>

using vcl::testing::BoxAnswerer;

namespace {

long EnvNumber(const char* name, long fallback)
{
    const char* text = std::getenv(name);
    return text && *text ? std::strtol(text, nullptr, 10) : fallback;
}

bool PlainDecimal(const std::u16string& text)
{
    if (text.empty() || text.size() > 9 || (text.size() > 1 && text[0] == u'0'))
        return false;
    return std::all_of(text.begin(), text.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

class RandomPlay : public GameFixture {
protected:
    void SetUp() override
    {
        Seed = static_cast<unsigned>(EnvNumber("KUBRO_STRESS_SEED", std::random_device{}()));
        Clicks = EnvNumber("KUBRO_STRESS_CLICKS", 100000);
        std::cout << "random play: seed " << Seed << ", " << Clicks << " clicks" << std::endl;
        Random.seed(Seed);
        Game.seed(Seed ^ 0x9E3779B9u);
        GameFixture::SetUp();
        vcl::hooks::random = [this] { return static_cast<int>(Game() >> 1); };
        StartProgram(false);
    }

    // A new run of the program, as after a close request ended the last one.
    void StartProgram(bool restart)
    {
        if (restart) {
            vcl::testing::RestartApplication();
            Application->CreateForm(Form1);
            Form = Form1;
            ++Runs;
        }
        Form->Show();
        Score = 0;
    }

    int Below(int n) { return static_cast<int>(Random() % static_cast<unsigned>(n)); }

    const TControl* RandomCell() { return Form->Cells[Below(10)][Below(10)]; }

    // A random cell with a ball (full true) or without; any cell if none is.
    const TControl* RandomCell(bool full)
    {
        for (int tries = 0; tries < 50; ++tries) {
            const cage* cell = Form->Cells[Below(10)][Below(10)];
            if ((cell->GetBall() != 0) == full)
                return cell;
        }
        return RandomCell();
    }

    // One random thing a player can do with the mouse.
    void Act(bool duringTurn)
    {
        using namespace vcl::testing;
        const int pick = Below(100);
        if (pick < 30) {
            Click(RandomCell(true));
        } else if (pick < 65) {
            Click(RandomCell(false));
        } else if (pick < 75) {
            Click(RandomCell());
        } else if (pick < 83) {
            DoubleClick(RandomCell());
        } else if (pick < 91) {
            // Pressed on a cell, released over another cell or the header.
            const TControl* cell = RandomCell();
            Press(cell, Below(30), Below(30));
            Release(cell, Below(300) - cell->Left(), Below(320) - cell->Top());
        } else if (pick < 92) {
            Click(Form->About);
        } else if (duringTurn && pick < 93 && vcl::testing::HasCloseButton()) {
            RequestClose(Form);
        } else {
            Click(RandomCell(true));
        }
    }

    void CheckState(const char* when)
    {
        const std::u16string caption = Form->Point->Caption();
        ASSERT_TRUE(PlainDecimal(caption)) << when << ": score " << std::string(caption.begin(), caption.end());
        const int score = StrToInt(caption);
        bool lost = false;
        for (; BoxesSeen < Boxes.Seen.size(); ++BoxesSeen)
            lost = lost || Boxes.Seen[BoxesSeen].Text == u"Вы проиграли.";
        if (lost) {
            // A game ended in this click: a new one has begun.
            ASSERT_EQ(Form->FreeCount, 97) << when;
            ASSERT_EQ(score, 0) << when;
            ++Games;
        } else {
            ASSERT_GE(score, Score) << when << ": the score went down";
        }
        Score = score;
        ASSERT_EQ(Form->FreeCount, EmptyCells(*Form)) << when << "\n" << Board();
        int frames = 0;
        for (int row = 0; row < 10; ++row)
            for (int col = 0; col < 10; ++col)
                if (Form->Cells[row][col]->GetSelected()) {
                    ++frames;
                    ASSERT_EQ(row, Form->SelRow) << when << "\n" << Board();
                    ASSERT_EQ(col, Form->SelCol) << when << "\n" << Board();
                }
        ASSERT_LE(frames, 1) << when << "\n" << Board();
        if (frames == 0) {
            ASSERT_EQ(Form->SelRow, -1) << when;
            ASSERT_EQ(Form->SelCol, -1) << when;
        } else {
            ASSERT_NE(Form->Cells[Form->SelRow][Form->SelCol]->GetBall(), 0) << when;
        }
        ASSERT_LT(LongestRun(*Form), 5) << when << "\n" << Board();
    }

    unsigned Seed = 0;
    long Clicks = 0;
    std::mt19937 Random, Game;
    BoxAnswerer Boxes;
    std::size_t BoxesSeen = 0;
    int Score = 0;
    long Games = 1, Runs = 1, Turns = 0, Interruptions = 0;
};

TEST_F(RandomPlay, NoClickAtAnyMomentBreaksTheGame)
{
    const auto started = std::chrono::steady_clock::now();
    int selRowAtStart = -1, selColAtStart = -1;
    DuringStep = [&](int) {
        // Inside a turn: the selection the turn started with stays put.
        ASSERT_EQ(Form->SelRow, selRowAtStart);
        ASSERT_EQ(Form->SelCol, selColAtStart);
        if (Below(100) < 15) {
            ++Interruptions;
            Act(true);
        }
    };
    for (long click = 0; click < Clicks; ++click) {
        const bool turn = Form->SelRow >= 0;
        selRowAtStart = Form->SelRow;
        selColAtStart = Form->SelCol;
        const int stepsBefore = Steps;
        Act(false);
        Turns += turn && Steps > stepsBefore;
        CheckState(("after click " + std::to_string(click) + ", seed " + std::to_string(Seed)).c_str());
        if (HasFatalFailure())
            return;
        if (Application->Terminated())
            StartProgram(true);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << "random play: " << Clicks << " clicks, " << Interruptions << " of them inside turns, " << Turns
              << " turns, " << Games << " games, " << Runs << " program runs, " << Boxes.Seen.size()
              << " message boxes, " << Steps << " animation steps in " << seconds << " s" << std::endl;
    EXPECT_GT(Turns, 0);
    EXPECT_GT(Games, 1) << "no game was played to its end";
}

} // namespace
