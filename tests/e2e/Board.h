// Reads the board from a screenshot of the window, as a player sees it.
#pragma once

#include "BoardFacts.h"
#include "XSession.h"

#include <algorithm>
#include <array>
#include <string>

namespace e2e {

using facts::CellSide;
using facts::Header;

// The middle of a cell, in the window's client area.
inline int CellX(int col)
{
    return col * CellSide + CellSide / 2;
}
inline int CellY(int row)
{
    return Header + row * CellSide + CellSide / 2;
}

// Where a pixel's edge at x falls on a screen of ratio device pixels per
// pixel, as the game rounds it.
inline int Device(int x, double ratio)
{
    return static_cast<int>(x * ratio + 0.5);
}

// 0 for an empty cell, 1 to 5 for the ball's colour: the nearest, at the
// point of its picture the balls are told apart at, of the empty tile's
// colour and the balls'; on a screen of the given pixel ratio.
inline int BallAt(const Shot& shot, int row, int col, double ratio = 1.0)
{
    const facts::Sample at = facts::Samples[facts::ToldApartAt];
    const Rgb c = shot.At(Device(col * CellSide + at.x, ratio), Device(Header + row * CellSide + at.y, ratio));
    const auto distance = [&c](facts::Colour to) {
        return (c.r - to.r) * (c.r - to.r) + (c.g - to.g) * (c.g - to.g) + (c.b - to.b) * (c.b - to.b);
    };
    int best = 0, bestDistance = distance(facts::Tile);
    for (int ball = 1; ball <= facts::BallCount; ++ball)
        if (const int d = distance(facts::BallColours[ball - 1][facts::ToldApartAt]); d < bestDistance) {
            bestDistance = d;
            best = ball;
        }
    return best;
}

// The red frame runs along column 1 of the cell.
inline bool FramedAt(const Shot& shot, int row, int col)
{
    return shot.At(col * CellSide + 1, Header + row * CellSide + 14)
           == Rgb{facts::Frame.r, facts::Frame.g, facts::Frame.b};
}

using BoardCells = std::array<std::array<int, 10>, 10>;

inline BoardCells ReadBoard(const Shot& shot, double ratio = 1.0)
{
    BoardCells board{};
    for (int row = 0; row < 10; ++row)
        for (int col = 0; col < 10; ++col)
            board[row][col] = BallAt(shot, row, col, ratio);
    return board;
}

inline int CountBalls(const BoardCells& board)
{
    int balls = 0;
    for (const auto& row : board)
        for (int ball : row)
            balls += ball != 0;
    return balls;
}

inline int CountFrames(const Shot& shot)
{
    int frames = 0;
    for (int row = 0; row < 10; ++row)
        for (int col = 0; col < 10; ++col)
            frames += FramedAt(shot, row, col);
    return frames;
}

inline std::string BoardText(const BoardCells& board)
{
    std::string text;
    for (const auto& row : board) {
        for (int ball : row)
            text += ball == 0 ? '.' : static_cast<char>('0' + ball);
        text += '\n';
    }
    return text;
}

} // namespace e2e

namespace e2e {

// The longest straight run of one colour on the board, in any direction.
inline int LongestRun(const BoardCells& board)
{
    static constexpr int dr[4] = {0, 1, 1, 1}, dc[4] = {1, 0, 1, -1};
    int longest = 0;
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) {
            if (board[r][c] == 0)
                continue;
            for (int d = 0; d < 4; ++d) {
                int n = 0;
                for (int rr = r, cc = c; rr >= 0 && rr < 10 && cc >= 0 && cc < 10 && board[rr][cc] == board[r][c];
                     rr += dr[d], cc += dc[d])
                    ++n;
                longest = std::max(longest, n);
            }
        }
    return longest;
}

} // namespace e2e
