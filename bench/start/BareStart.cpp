// The floor the game's start is measured against: a program that starts SDL and its text
// library and opens one font, then ends. See scripts/start-time.sh.
#include <SDL.h>
#include <SDL_ttf.h>

int main() {
    if (SDL_Init(0) != 0 || TTF_Init() != 0) return 1;
    TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", 48);
    if (font == nullptr) return 1;
    TTF_CloseFont(font);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
