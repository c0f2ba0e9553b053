// The floor the page's first paint is measured against: a page whose program,
// built with the game's flags, puts one canvas of the game's size in the
// game's colour where the game's window goes, and returns.
#include <emscripten.h>

int main()
{
    EM_ASM({
        var canvas = document.createElement('canvas');
        canvas.width = Math.round(300 * devicePixelRatio);
        canvas.height = Math.round(320 * devicePixelRatio);
        canvas.style.width = '300px';
        canvas.style.height = '320px';
        document.getElementById('windows').appendChild(canvas);
        var context = canvas.getContext('2d');
        context.fillStyle = '#C0DCC0';
        context.fillRect(0, 0, canvas.width, canvas.height);
    });
    return 0;
}
