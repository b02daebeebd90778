/* Checks the web build's libraries in a real browser: video, a renderer, a PNG through
 * SDL2_image, a string through SDL2_ttf and a WAV through SDL2_mixer. Each step prints "ok ..."
 * when it worked, or "fail ..." and stops; the page's checker reads those lines. Drawing is read
 * back from the canvas, so a step passes only when its pixels arrived. */
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <stdio.h>
#include <string.h>

#define W 320
#define H 120

static int fail(const char* step, const char* why) {
    printf("fail %s: %s\n", step, why);
    return 1;
}

/* The pixel at (x, y) of what has been drawn so far, as 0xRRGGBB. */
static Uint32 pixel_at(SDL_Renderer* r, int x, int y) {
    SDL_Rect one = {x, y, 1, 1};
    Uint32 p = 0;
    if (SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_RGB888, &p, 4) != 0) return 0xffffffffu;
    return p & 0xffffffu;
}

/* A short mono 16-bit tone as a WAV file in memory. */
static size_t make_wav(unsigned char* out, size_t cap) {
    const Uint32 rate = 22050, samples = 2205, data = samples * 2;
    if (cap < 44 + data) return 0;
    unsigned char* p = out;
#define PUT4(s) (memcpy(p, s, 4), p += 4)
#define PUT32(v)                                                                                   \
    (p[0] = (v)&0xff, p[1] = ((v) >> 8) & 0xff, p[2] = ((v) >> 16) & 0xff,                         \
     p[3] = ((v) >> 24) & 0xff, p += 4)
#define PUT16(v) (p[0] = (v)&0xff, p[1] = ((v) >> 8) & 0xff, p += 2)
    PUT4("RIFF");
    PUT32(36 + data);
    PUT4("WAVE");
    PUT4("fmt ");
    PUT32(16);
    PUT16(1);
    PUT16(1);
    PUT32(rate);
    PUT32(rate * 2);
    PUT16(2);
    PUT16(16);
    PUT4("data");
    PUT32(data);
    for (Uint32 i = 0; i < samples; ++i) {
        Uint16 v = (i / 25) % 2 ? 0x2000 : (Uint16)0xe000;
        PUT16(v);
    }
    return (size_t)(p - out);
}

int main(void) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) return fail("video", SDL_GetError());
    SDL_Window* win =
        SDL_CreateWindow("proof", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, W, H, 0);
    if (!win) return fail("video", SDL_GetError());
    printf("ok video %s\n", SDL_GetCurrentVideoDriver());

    SDL_Renderer* r = SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED);
    if (!r) return fail("renderer", SDL_GetError());
    SDL_RendererInfo info;
    SDL_GetRendererInfo(r, &info);
    printf("ok renderer %s\n", info.name);

    /* The fixture is a 2x2 picture: red, green / blue, white. */
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) return fail("png", IMG_GetError());
    SDL_Texture* pic = IMG_LoadTexture(r, "/fixture.png");
    if (!pic) return fail("png", IMG_GetError());
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_Rect big = {0, 0, 40, 40};
    SDL_RenderCopy(r, pic, NULL, &big);
    Uint32 tl = pixel_at(r, 5, 5), tr = pixel_at(r, 35, 5), bl = pixel_at(r, 5, 35);
    if (tl != 0xff0000 || tr != 0x00ff00 || bl != 0x0000ff) {
        char why[96];
        snprintf(why, sizeof why, "drawn as %06x %06x %06x", tl, tr, bl);
        return fail("png", why);
    }
    printf("ok png\n");

    if (TTF_Init() != 0) return fail("ttf", TTF_GetError());
    TTF_Font* font = TTF_OpenFont("/font.otf", 40);
    if (!font) return fail("ttf", TTF_GetError());
    SDL_Color white = {255, 255, 255, 255};
    SDL_Surface* text = TTF_RenderUTF8_Blended(font, "Mossgrove", white);
    if (!text) return fail("ttf", TTF_GetError());
    SDL_Texture* tt = SDL_CreateTextureFromSurface(r, text);
    SDL_Rect at = {60, 20, text->w, text->h};
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_RenderCopy(r, tt, NULL, &at);
    int lit = 0;
    for (int y = at.y; y < at.y + at.h && y < H; y += 2)
        for (int x = at.x; x < at.x + at.w && x < W; x += 2)
            lit += pixel_at(r, x, y) != 0;
    if (lit < 20) {
        char why[64];
        snprintf(why, sizeof why, "%d lit pixels in %dx%d", lit, text->w, text->h);
        return fail("ttf", why);
    }
    printf("ok ttf %dx%d\n", text->w, text->h);
    SDL_RenderPresent(r);

    if (Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 1024) != 0) return fail("mixer", Mix_GetError());
    printf("ok mixer\n");
    static unsigned char wav[8192];
    size_t n = make_wav(wav, sizeof wav);
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav, (int)n), 1);
    if (!chunk) return fail("wav", Mix_GetError());
    if (Mix_PlayChannel(-1, chunk, 0) < 0) return fail("wav", Mix_GetError());
    printf("ok wav %u bytes\n", chunk->alen);

    printf("proof done\n");
    return 0;
}
