// A main window made the way the program makes it, a board drawn as text,
// a scripted generator and a counted animation pause.
#pragma once

#include "Unit1.h"

#include <vcl/TestHooks.h>
#include <vcl/Testing.h>

#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>

// Ten lines of ten characters: '.' for an empty cell, '1' to '5' for a ball.
// Whitespace around and between the lines is ignored.
inline std::string NormaliseBoard(std::string_view text)
{
    std::string cells;
    for (char c : text)
        if (c == '.' || (c >= '0' && c <= '9'))
            cells += c;
    return cells;
}

inline std::string BoardText(const TForm1& form)
{
    std::string text;
    for (int row = 0; row < 10; ++row) {
        for (int col = 0; col < 10; ++col) {
            const int ball = form.Cells[row][col]->GetBall();
            text += ball == 0 ? '.' : static_cast<char>('0' + ball);
        }
        text += '\n';
    }
    return text;
}

inline int EmptyCells(const TForm1& form)
{
    int empty = 0;
    for (auto& row : form.Cells)
        for (cage* cell : row)
            empty += cell->GetBall() == 0;
    return empty;
}

// The longest straight run of one colour anywhere on the board.
inline int LongestRun(TForm1& form)
{
    int longest = 0;
    for (int row = 0; row < 10; ++row)
        for (int col = 0; col < 10; ++col)
            if (form.Cells[row][col]->GetBall() != 0)
                for (int d = 0; d < 8; ++d)
                    longest = std::max(longest, form.CountRun(row, col, d));
    return longest;
}

class GameFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        vcl::hooks::sleep = [this](unsigned ms) {
            ++Steps;
            EXPECT_EQ(ms, 50u);
            if (DuringStep)
                DuringStep(Steps);
        };
        vcl::hooks::random = [this]() -> int {
            if (Draws.empty()) {
                // A dealer looking for a free cell that is not there never
                // stops; end the test instead.
                if (++Fallback > 1000000)
                    throw std::runtime_error("the generator was asked for a millionth unscripted draw");
                return Fallback;
            }
            const int next = Draws.front();
            Draws.pop_front();
            return next;
        };
        Application->CreateForm(Form1);
        Form = Form1;
        Steps = 0;
    }

    void TearDown() override
    {
        vcl::testing::RestartApplication();
        vcl::hooks::sleep = nullptr;
        vcl::hooks::random = nullptr;
    }

    // Puts the balls of the text on the board; FreeCount follows, nothing
    // is selected and the score reads "0".
    void SetBoard(std::string_view text)
    {
        const std::string cells = NormaliseBoard(text);
        ASSERT_EQ(cells.size(), 100u) << "a board is ten lines of ten cells";
        for (int i = 0; i < 100; ++i) {
            Form->Cells[i / 10][i % 10]->SetSelected(false);
            Form->Cells[i / 10][i % 10]->SetBall(cells[static_cast<std::size_t>(i)] == '.' ? 0 : cells[static_cast<std::size_t>(i)] - '0');
        }
        Form->FreeCount = EmptyCells(*Form);
        Form->SelRow = -1;
        Form->SelCol = -1;
        Form->Point->SetCaption(u"0");
    }

    std::string Board() const { return BoardText(*Form); }
    static std::string Expected(std::string_view text)
    {
        std::string board;
        const std::string cells = NormaliseBoard(text);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            board += cells[i];
            if (i % 10 == 9)
                board += '\n';
        }
        return board;
    }

    // Picture number index of the window's picture list.
    vcl::testing::Picture PictureNumber(int index)
    {
        TBitmap bitmap;
        EXPECT_TRUE(Form->ImageList1->GetBitmap(index, &bitmap));
        return vcl::testing::PictureOf(bitmap);
    }

    // Clicks the cell as the platform does: the cell's OnClick, cell as sender.
    void ClickCell(int row, int col) { Form->Cells[row][col]->Click(); }

    TForm1* Form = nullptr;
    int Steps = 0;
    std::function<void(int step)> DuringStep;
    std::deque<int> Draws;
    int Fallback = 0;
};
