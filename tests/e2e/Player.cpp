// A player's view of the game: routes, moves, and playing one.
#include "Player.h"

#include <thread>

namespace e2e {

// Floods outward from the target, then walks from the start down the numbers. The result is empty
// both when the target can't be reached and when from equals to.
std::vector<Cell> RouteOf(const BoardCells& board, Cell from, Cell to)
{
    // Distances from the target, counting the target as 1.
    int wave[10][10];
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c)
            wave[r][c] = board[r][c] != 0 ? -1 : 0;
    // The start holds a ball, so it was just marked -1 like a wall; 0 lets the flood reach it.
    wave[from.row][from.col] = 0;
    std::vector<Cell> frontier{to};
    wave[to.row][to.col] = 1;
    const int dr[4] = {0, 1, 0, -1}, dc[4] = {1, 0, -1, 0};
    while (!frontier.empty()) {
        std::vector<Cell> next;
        for (Cell cell : frontier)
            for (int d = 0; d < 4; ++d) {
                const int r = cell.row + dr[d], c = cell.col + dc[d];
                // Zero means empty and not yet numbered. Numbering a cell as it is queued keeps it
                // from being queued twice.
                if (r >= 0 && r < 10 && c >= 0 && c < 10 && wave[r][c] == 0) {
                    wave[r][c] = wave[cell.row][cell.col] + 1;
                    next.push_back({r, c});
                }
            }
        frontier = std::move(next);
    }
    std::vector<Cell> route;
    // Still 0 here means the flood ran out before it reached the start.
    if (wave[from.row][from.col] <= 0)
        return route;
    Cell at = from;
    while (!(at == to)) {
        for (int d = 0; d < 4; ++d) {
            const int r = at.row + dr[d], c = at.col + dc[d];
            // The first direction that fits wins, so the order in dr and dc decides between
            // equally short routes. A start numbered 4 steps through 3 and 2 to the target's 1, a
            // route of three cells. Walls (-1) and unreached cells (0) can't match, as the walk
            // stops at 1.
            if (r >= 0 && r < 10 && c >= 0 && c < 10 && wave[r][c] == wave[at.row][at.col] - 1) {
                at = {r, c};
                break;
            }
        }
        route.push_back(at);
    }
    return route;
}

// Runs a separate flood for each pair of ball and empty cell: 3 balls and 97 empty cells take 291.
std::vector<Move> AllMoves(const BoardCells& board)
{
    std::vector<Move> moves;
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c)
            if (board[r][c] != 0)
                for (int tr = 0; tr < 10; ++tr)
                    for (int tc = 0; tc < 10; ++tc)
                        if (board[tr][tc] == 0)
                            if (auto route = RouteOf(board, {r, c}, {tr, tc}); !route.empty())
                                moves.push_back(Move{{r, c}, {tr, tc}, std::move(route)});
    return moves;
}

std::optional<Move> RandomMove(const BoardCells& board, std::mt19937& random, std::size_t shortest)
{
    // With shortest at 0 this is skipped; with no move that near, the choice falls through to any
    // reachable pair.
    if (shortest > 0) {
        std::vector<Move> nearby;
        for (Move& move : AllMoves(board))
            if (move.route.size() <= shortest)
                nearby.push_back(std::move(move));
        if (!nearby.empty())
            return nearby[random() % nearby.size()];
    }
    std::vector<Cell> balls, empties;
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c)
            (board[r][c] != 0 ? balls : empties).push_back({r, c});
    std::shuffle(balls.begin(), balls.end(), random);
    std::shuffle(empties.begin(), empties.end(), random);
    // Both lists are shuffled, so the first reachable pair is a random one. Nothing is returned
    // only after every pair has failed.
    for (Cell ball : balls)
        for (Cell empty : empties) {
            auto route = RouteOf(board, ball, empty);
            if (!route.empty())
                return Move{ball, empty, std::move(route)};
        }
    return std::nullopt;
}

bool Select(XSession& x, Window window, Cell ball)
{
    using namespace std::chrono_literals;
    const auto framed = [&] { return FramedAt(x.Capture(window), ball.row, ball.col); };
    // Long enough for any turn to end and for a slow program to answer: a
    // second click on a ball that was only slow to be framed would take
    // the frame off again.
    x.ClickAt(window, CellX(ball.col), CellY(ball.row));
    if (x.WaitFor(framed, 10s))
        return true;
    x.ClickAt(window, CellX(ball.col), CellY(ball.row));
    return x.WaitFor(framed, 10s);
}

// True means that the second click was sent, not that the ball has arrived.
bool SelectAndMove(XSession& x, Window window, const Move& move)
{
    if (!Select(x, window, move.from))
        return false;
    x.ClickAt(window, CellX(move.to.col), CellY(move.to.row));
    return true;
}

Shot WaitForStill(XSession& x, Window window, std::chrono::milliseconds quiet, std::chrono::milliseconds timeout)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    Shot last = x.Capture(window);
    // The quiet time counts from the last change seen, so each differing screenshot starts it
    // again.
    auto since = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
        Shot now = x.Capture(window);
        if (now.pixels != last.pixels) {
            last = std::move(now);
            since = std::chrono::steady_clock::now();
        } else if (std::chrono::steady_clock::now() - since >= quiet) {
            break;
        }
    }
    // Reached after a quiet spell or at the timeout alike; the caller can't tell which from the
    // screenshot.
    return last;
}

} // namespace e2e
