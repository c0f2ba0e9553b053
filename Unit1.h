// The main window: the board, the score and all the rules of the game.
#pragma once

#include "Cage.h"

#include <vcl/Forms.h>
#include <vcl/ImgList.h>
#include <vcl/StdCtrls.h>

class TForm1 : public TForm {
public: // described in the form's description
    TImageList* ImageList1;
    TLabel* Label1;
    TLabel* Point;
    TLabel* About;
    void FormCreate(TObject* Sender);
    void FormDestroy(TObject* Sender);
    void AboutClick(TObject* Sender);

public:
    explicit TForm1(TComponent* Owner);
    ~TForm1() override;

    cage* Cells[10][10] = {};
    int FreeCount = 0;
    int SelRow = 0;
    int SelCol = 0;
    int Route[100] = {};
    int RouteLength = 0;
    int Wave[10][10] = {};

    void NewGame();
    int RandomBelow(int n);
    bool AddBalls();
    bool FindRoute(int fromRow, int fromCol, int toRow, int toCol);
    void MoveAlongRoute(int fromRow, int fromCol);
    int CountRun(int row, int col, int direction);
    void ClearRun(int row, int col, int direction, int count);
    bool CheckLines();
    void CellClick(TObject* Sender);
    void GameOver();
    void AnimationStep();

private:
    bool TurnInProgress() const;
};

// Row steps, then column steps: right, down, left, up, up-right,
// down-right, down-left, up-left.
inline constexpr int Directions[2][8] = {
    {0, 1, 0, -1, -1, 1, 1, -1},
    {1, 0, -1, 0, 1, 1, -1, -1},
};

extern TForm1* Form1;
extern const TFormDescription Form1Description;
