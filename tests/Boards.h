// Boards drawn as text: ten lines of ten cells, '.' for an empty cell and
// '1' to '5' for a ball. Shared by the tests and the benchmarks.
#pragma once

#include "Unit1.h"

#include <algorithm>
#include <string>
#include <string_view>

// The cells of a board drawn as text, row by row: '.', digits and any of
// the given marks are kept; everything else (the whitespace around and
// between the lines) is dropped.
inline std::string ReadCells(std::string_view text, std::string_view marks = {})
{
    std::string cells;
    for (char c : text)
        if (c == '.' || (c >= '0' && c <= '9') || marks.find(c) != std::string_view::npos)
            cells += c;
    return cells;
}

// A board drawn as text, as BoardText writes it: one line per row.
inline std::string BoardLines(std::string_view text)
{
    std::string lines;
    const std::string cells = ReadCells(text);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        lines += cells[i];
        if (i % 10 == 9)
            lines += '\n';
    }
    return lines;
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

// Puts the balls of a board drawn as text on the form; FreeCount follows,
// nothing is selected and the score reads "0". False, with nothing changed,
// unless the text holds a hundred cells.
inline bool PutBoard(TForm1& form, std::string_view text)
{
    const std::string cells = ReadCells(text);
    if (cells.size() != 100)
        return false;
    for (int i = 0; i < 100; ++i) {
        const char c = cells[static_cast<std::size_t>(i)];
        form.Cells[i / 10][i % 10]->SetSelected(false);
        form.Cells[i / 10][i % 10]->SetBall(c == '.' ? 0 : c - '0');
    }
    form.FreeCount = EmptyCells(form);
    form.SelRow = -1;
    form.SelCol = -1;
    form.Point->SetCaption(u"0");
    return true;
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
