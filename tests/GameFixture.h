// A main window made the way the program makes it, a board drawn as text,
// a scripted generator and a counted animation pause.
#pragma once

#include "Boards.h"
#include "Unit1.h"

#include <vcl/TestHooks.h>
#include <vcl/Testing.h>

#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>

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
    void SetBoard(std::string_view text) { ASSERT_TRUE(PutBoard(*Form, text)) << "a board is ten lines of ten cells"; }

    std::string Board() const { return BoardText(*Form); }
    static std::string Expected(std::string_view text) { return BoardLines(text); }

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
