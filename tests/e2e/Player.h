// A player's view of the game: reads the board off the screen, finds the
// route the game will take, picks moves, and waits for turns to end.
#pragma once

#include "Board.h"
#include "XSession.h"

#include <optional>
#include <random>
#include <vector>

namespace e2e {

struct Cell {
    int row = 0, col = 0;
    bool operator==(const Cell&) const = default;
};

// The cells a ball walks through from one cell to another, in order and
// without the start, as the game chooses them: a shortest route through
// empty cells that prefers right, down, left, up at every step. Empty when
// the target cannot be reached.
std::vector<Cell> RouteOf(const BoardCells& board, Cell from, Cell to);

struct Move {
    Cell from, to;
    std::vector<Cell> route;
};

// Every move the board offers: each ball with each empty cell it can reach.
std::vector<Move> AllMoves(const BoardCells& board);

// A random ball and a random empty cell it can reach, if there is one; one
// it reaches in at most shortest steps where there is such a move.
std::optional<Move> RandomMove(const BoardCells& board, std::mt19937& random, std::size_t shortest = 0);

// Selects a ball as a player does: clicks it and waits for its frame. A
// click that comes while the last turn still runs is dropped, so a player
// whose click did nothing clicks again. False when no frame showed.
bool Select(XSession& x, Window window, Cell ball);
// Selects the move's ball, then clicks where it goes.
bool SelectAndMove(XSession& x, Window window, const Move& move);

// Waits until the board on the screen has not changed for the given quiet
// time, or until the timeout; the last screenshot.
Shot WaitForStill(XSession& x, Window window, std::chrono::milliseconds quiet, std::chrono::milliseconds timeout);

} // namespace e2e
