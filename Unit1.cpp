// The main window: building the board, and the rules of the game.
#include "Unit1.h"

#include <functional>

// Plays a ball-lining game on a ten by ten board whose cells hold the ball codes, 0 for empty. A
// click selects a ball, and a later click on an empty cell runs a turn: FindRoute fills Route,
// MoveAlongRoute replays it, CheckLines clears runs, and AddBalls deals when nothing was cleared.
// FreeCount has to follow the number of empty cells, since the deal relies on it. AnimationStep
// handles messages in mid-turn, so CellClick can be entered again before the turn ends; SelRow and
// SelCol together with the frame tell it so.
TForm1* Form1 = nullptr;

namespace {
constexpr int BoardSize = 10;
constexpr int HeaderHeight = 20;
constexpr int BallsPerDeal = 3;
constexpr int ShortestRun = 5;
constexpr unsigned StepMilliseconds = 50;

bool OnBoard(int row, int col)
{
    return row >= 0 && row < BoardSize && col >= 0 && col < BoardSize;
}
} // namespace

TForm1::TForm1(TComponent* Owner)
    : TForm(Owner, Form1Description), ImageList1(DescribedComponent<TImageList>(u"ImageList1")),
      Label1(DescribedComponent<TLabel>(u"Label1")), Point(DescribedComponent<TLabel>(u"Point")),
      About(DescribedComponent<TLabel>(u"About"))
{
    const int h = ImageList1->Height();
    for (int row = 0; row < BoardSize; ++row)
        for (int col = 0; col < BoardSize; ++col) {
            // Cells are squares of the picture height below the header: with 30-pixel pictures,
            // row 2, column 3 lies at left 90, top 80.
            cage* cell = new cage(this, ImageList1, h * col, h * row + HeaderHeight);
            Cells[row][col] = cell;
            // CellClick splits the tag back into row and column, so 23 means row 2, column 3.
            cell->SetTag(row * 10 + col);
            cell->OnClick = std::bind_front(&TForm1::CellClick, this);
        }
}

TForm1::~TForm1() = default;

void TForm1::FormCreate(TObject*)
{
    // Seeding comes before NewGame, whose first deal already draws random numbers.
    RandSeed(static_cast<std::uint32_t>(CalendarSeconds()));
    NewGame();
}

void TForm1::FormDestroy(TObject*)
{
    for (int row = 0; row < BoardSize; ++row)
        for (int col = 0; col < BoardSize; ++col)
            if (Cells[row][col])
                delete Cells[row][col];
}

void TForm1::AboutClick(TObject*)
{
    Application->MessageBox(u"Игра Кубро\nСделали разработчики Кубро, 2026", u"О программе . . .",
                            MB_OK | MB_ICONQUESTION);
}

void TForm1::NewGame()
{
    for (int row = 0; row < BoardSize; ++row)
        for (int col = 0; col < BoardSize; ++col)
            Cells[row][col]->SetBall(0);
    // Set before the deal, which reads the count and takes it down to 97.
    FreeCount = 100;
    AddBalls();
    SelRow = -1;
    SelCol = -1;
    // The caption is the only store of the score; CheckLines parses it, so it must stay a plain
    // number.
    Point->SetCaption(u"0");
}

int TForm1::RandomBelow(int n)
{
    // A remainder by zero is undefined, so an empty range gives 0.
    if (n == 0)
        return 0;
    return RandNext() % n;
}

// Returns false when the deal leaves no free cell, which ends the game.
bool TForm1::AddBalls()
{
    // Picture 0 is the empty tile, so six pictures give ball codes 1 to 5.
    const int colours = ImageList1->Count() - 1;
    if (FreeCount >= BallsPerDeal) {
        for (int placed = 0; placed < BallsPerDeal;) {
            const int row = RandomBelow(BoardSize);
            const int col = RandomBelow(BoardSize);
            // An occupied cell is drawn again without counting. The loop can end only if three
            // cells are really empty, hence the need for an exact FreeCount.
            if (Cells[row][col]->GetBall() != 0)
                continue;
            Cells[row][col]->SetBall(RandomBelow(colours) + 1);
            ++placed;
        }
    } else {
        for (int row = 0; row < BoardSize; ++row)
            for (int col = 0; col < BoardSize; ++col)
                if (Cells[row][col]->GetBall() == 0)
                    Cells[row][col]->SetBall(RandomBelow(colours) + 1);
    }
    // After the filling branch this goes below zero, for example 2 - 3 = -1, which still reads as
    // a full board; NewGame resets it.
    FreeCount -= BallsPerDeal;
    return FreeCount > 0;
}

// Numbers cells by distance from the target, then records in Route the directions that lead the
// ball down to 1. Only the four straight directions are used. Returns false if the target is cut
// off.
bool TForm1::FindRoute(int fromRow, int fromCol, int toRow, int toCol)
{
    for (int& step : Route)
        step = -1;
    for (int row = 0; row < BoardSize; ++row)
        for (int col = 0; col < BoardSize; ++col)
            Wave[row][col] = Cells[row][col]->GetBall() != 0 ? -1 : 0;
    // The ball's own cell must count as free, or the wave could not number it.
    Wave[fromRow][fromCol] = 0;
    Wave[toRow][toCol] = 1;

    // Number the free cells outward from the target, one pass per number.
    for (int w = 1;; ++w) {
        bool found = false;
        for (int row = 0; row < BoardSize; ++row)
            for (int col = 0; col < BoardSize; ++col) {
                if (Wave[row][col] != w)
                    continue;
                found = true;
                for (int d = 0; d < 4; ++d) {
                    const int r = row + Directions[0][d];
                    const int c = col + Directions[1][d];
                    if (OnBoard(r, c) && Wave[r][c] == 0)
                        Wave[r][c] = w + 1;
                }
            }
        // A number that no cell holds means the wave has stopped; a target walled in on all sides
        // ends it at w = 2.
        if (!found)
            break;
    }

    // Walk down the numbers from the ball; the first strictly lower
    // neighbour in the order right, down, left, up wins.
    RouteLength = 0;
    int row = fromRow;
    int col = fromCol;
    for (;;) {
        // An unreached start still holds 0, so no neighbour qualifies and the walk stops at once
        // with RouteLength 1.
        int best = Wave[row][col];
        int nextRow = -1;
        int nextCol = -1;
        for (int d = 0; d < 4; ++d) {
            const int r = row + Directions[0][d];
            const int c = col + Directions[1][d];
            if (OnBoard(r, c) && Wave[r][c] > 0 && Wave[r][c] < best) {
                best = Wave[r][c];
                nextRow = r;
                nextCol = c;
                Route[RouteLength] = d;
            }
        }
        // Counts cells, not steps: a target next to the ball gives 2, and the last entry of Route
        // stays -1.
        ++RouteLength;
        if (nextRow < 0)
            break;
        row = nextRow;
        col = nextCol;
    }
    return RouteLength > 1;
}

void TForm1::MoveAlongRoute(int fromRow, int fromCol)
{
    int row = fromRow;
    int col = fromCol;
    // RouteLength cells make RouteLength - 1 steps, so the closing -1 is never used as a
    // direction.
    for (int i = 0; i <= RouteLength - 2; ++i) {
        const int d = Route[i];
        const int nextRow = row + Directions[0][d];
        const int nextCol = col + Directions[1][d];
        const int code = Cells[row][col]->GetBall();
        Cells[row][col]->SetBall(0);
        Cells[nextRow][nextCol]->SetBall(code);
        row = nextRow;
        col = nextCol;
        AnimationStep();
    }
}

// Counts equal codes from the given cell, itself included, up to another code or the edge. An
// empty start would count empty cells, so CheckLines skips those.
int TForm1::CountRun(int row, int col, int direction)
{
    const int ball = Cells[row][col]->GetBall();
    int count = 0;
    for (;;) {
        if (Cells[row][col]->GetBall() != ball)
            return count;
        ++count;
        row += Directions[0][direction];
        col += Directions[1][direction];
        if (!OnBoard(row, col))
            return count;
    }
}

void TForm1::ClearRun(int row, int col, int direction, int count)
{
    for (int i = 0; i < count; ++i) {
        Cells[row][col]->SetBall(0);
        row += Directions[0][direction];
        col += Directions[1][direction];
        AnimationStep();
    }
}

bool TForm1::CheckLines()
{
    bool removed = false;
    for (int row = 0; row < BoardSize; ++row)
        for (int col = 0; col < BoardSize; ++col) {
            if (Cells[row][col]->GetBall() == 0)
                continue;
            // All eight directions are tried, diagonals included.
            for (int d = 0; d < 8; ++d) {
                const int n = CountRun(row, col, d);
                if (n < ShortestRun)
                    continue;
                ClearRun(row, col, d, n);
                FreeCount += n;
                Point->SetCaption(IntToStr(StrToInt(Point->Caption()) + n));
                removed = true;
                // The start cell is now empty; trying further directions from it would count empty
                // cells as a run.
                break;
            }
        }
    return removed;
}

bool TForm1::TurnInProgress() const
{
    // A turn takes the frame off the selected ball first and forgets the
    // selection only at its end; between turns a selected cell is framed.
    return SelRow >= 0 && SelCol >= 0 && !Cells[SelRow][SelCol]->GetSelected();
}

void TForm1::CellClick(TObject* Sender)
{
    // Clicks that come while a turn animates are dropped: the running turn
    // finishes exactly as if they had never come.
    if (TurnInProgress())
        return;
    cage* cell = dynamic_cast<cage*>(Sender);
    const int row = cell->Tag() / 10;
    const int col = cell->Tag() - row * 10;

    if (cell->GetSelected()) {
        SelRow = -1;
        SelCol = -1;
        cell->SetSelected(false);
        return;
    }
    if (cell->GetBall() != 0) {
        if (SelRow >= 0 && SelCol >= 0)
            Cells[SelRow][SelCol]->SetSelected(false);
        SelRow = row;
        SelCol = col;
        cell->SetSelected(true);
        return;
    }
    if (SelRow < 0 || SelCol < 0)
        return;

    // Dropping the frame while SelRow and SelCol stay set is what marks the turn as running.
    Cells[SelRow][SelCol]->SetSelected(false);
    if (FindRoute(SelRow, SelCol, row, col)) {
        MoveAlongRoute(SelRow, SelCol);
        if (!CheckLines()) {
            if (!AddBalls()) {
                GameOver();
                // NewGame has already reset the selection.
                return;
            }
            CheckLines();
        }
    }
    // Reached after a blocked route too: the selection is lost, but no balls are dealt.
    SelRow = -1;
    SelCol = -1;
}

void TForm1::GameOver()
{
    Application->MessageBox(u"Вы проиграли.", u"Ай ай ай . . .", MB_OK | MB_ICONINFORMATION);
    NewGame();
}

void TForm1::AnimationStep()
{
    // Lets the window repaint between steps, and also delivers clicks, which CellClick drops
    // during a turn.
    Application->ProcessMessages();
    Sleep(StepMilliseconds);
}
