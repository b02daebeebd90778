// What drawing, a scratch stroke and memory cost, each beside bare SDL doing the same work in
// the same run. Needs no display: it draws through SDL's offscreen video driver.
//
//   build/mossgrove_bench            everything
//   build/mossgrove_bench draw       the busiest scenes, game and bare SDL, two target sizes
//   build/mossgrove_bench scratch    one scratch stroke against a frame
//   build/mossgrove_bench memory     peak memory of whole-game and single-level autoplay
#include "app/driver.h"
#include "app/launch.h"
#include "app/script.h"
#include "app/windowed.h"
#include "engine/assets.h"
#include "engine/canvas.h"
#include "engine/director.h"
#include "engine/window.h"
#include "game/autoplay/autoplay.h"
#include "game/levels/levels.h"
#include "game/menus/level_screen.h"
#include "game/shell/app_delegate.h"
#include "game/shell/bridge.h"
#include "game/shell/globals.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using engine::Director;
using engine::Renderer;
using Clock = std::chrono::steady_clock;

constexpr double kFrame = 1.0 / 60.0;
constexpr double kFrameMs = 1000.0 / 60.0;

double msSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// This thread's processor time: what drawing asks of the CPU here, waiting left out.
double threadMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The game as the headless driver starts it, drawing into a hidden offscreen window.
class Game {
  public:
    Game() {
        app::useOffscreenVideo();
        Director& d = Director::instance();
        d.reset();
        d.random().seed(1);
        game::setBridge(std::make_unique<game::RecordingBridge>(d.callLog()));
        engine::WindowOptions wo;
        wo.hidden = true;
        std::string why;
        window_ = engine::Window::open(delegate_.surfaceAttributes(), wo, &why);
        if (!window_) {
            std::fprintf(stderr, "mossgrove_bench: cannot draw without a display (%s)\n",
                         why.c_str());
            std::exit(1);
        }
        window_->installView();
        app::launch(delegate_);
        driver_ = std::make_unique<app::Driver>(sink_, &delegate_, 1);
    }
    ~Game() {
        driver_.reset();
        // Canvases and labels leave the renderer while it still exists.
        Director::instance().reset();
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Driver lines, as a script would give them.
    void run(std::initializer_list<const char*> lines) {
        for (const char* line : lines) {
            std::string why;
            const auto c = app::parseCommand(line, &why);
            if (!c) {
                std::fprintf(stderr, "mossgrove_bench: bad line \"%s\": %s\n", line, why.c_str());
                std::exit(2);
            }
            driver_->run(*c);
        }
    }
    engine::Window& window() { return *window_; }
    Renderer& renderer() { return window_->renderer(); }
    SDL_Renderer* sdl() { return SDL_GetRenderer(window_->sdlWindow()); }
    AppDelegate& delegate() { return delegate_; }

  private:
    AppDelegate delegate_;
    std::unique_ptr<engine::Window> window_;
    std::ostringstream sink_;
    std::unique_ptr<app::Driver> driver_;
};

// ---------------------------------------------------------------------------------------------
// Drawing: the game's frame against bare SDL sending the very same batches.

struct Target {
    const char* name;
    int width, height;
    engine::sdl::TexturePtr texture;
};

// Waits until what was sent is drawn: reading a pixel back finishes the frame.
void finish(SDL_Renderer* r) {
    Uint32 px = 0;
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_RGBA32, &px, 4);
}

void bareFrame(SDL_Renderer* r, const std::vector<Renderer::Batch>& batches) {
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_RenderClear(r);
    for (const Renderer::Batch& b : batches) {
        if (b.texture) SDL_SetTextureBlendMode(b.texture, b.mode);
        SDL_RenderGeometry(r, b.texture, b.vertices.data(), static_cast<int>(b.vertices.size()),
                           b.indices.data(), static_cast<int>(b.indices.size()));
    }
}

struct BusyScene {
    const char* name;
    // Brings the game to the scene's first frame of celebration.
    std::function<void(Game&)> start;
    // Frames of it worth drawing before it dies down.
    int frames;
};

std::vector<BusyScene> busyScenes() {
    return {
        {"level 1 celebration",
         [](Game& g) {
             g.run({"level 1", "advance 5.1"});
             // The lamp's wiring done: the room's bursts all start.
             isWireViewDone = true;
             g.run({"frames 10"});
         },
         40},
        {"kitchen celebration",
         [](Game& g) {
             g.run({"level 5", "autoplay 24", "autoplay 28", "autoplay 1.0000", "advance 1.2"});
         },
         40},
        {"flower bed celebration",
         [](Game& g) {
             g.run({"level 11", "autoplay 16", "autoplay 8.8000", "advance 1.2"});
         },
         40},
    };
}

std::size_t quadsOf(const std::vector<Renderer::Batch>& batches) {
    std::size_t n = 0;
    for (const auto& b : batches)
        n += b.indices.size() / 6;
    return n;
}

void benchDraw(int rounds) {
    std::printf("Drawing: median ms per frame over %d runs of each scene; game = the engine's "
                "whole frame, bare = SDL_RenderGeometry of the same batches; ratio = median of "
                "game/bare, frame by frame; wall = until drawn, cpu = the drawing thread's "
                "processor time\n",
                rounds);
    std::printf("%-24s %6s %6s | %-9s %8s %8s %6s | %8s %8s %6s\n", "scene", "quads", "calls",
                "target", "wall game", "bare", "ratio", "cpu game", "bare", "ratio");
    for (const BusyScene& scene : busyScenes()) {
        std::vector<double> game[2], bare[2], ratio[2], gameCpu[2], bareCpu[2], cpuRatio[2];
        std::size_t quads = 0, calls = 0;
        // One target a run, as the game draws: what it keeps of still nodes between frames
        // is kept for one target at a time.
        for (int round = 0; round < rounds; ++round) {
            for (int k = 0; k < 2; ++k) {
                Game g;
                SDL_Renderer* r = g.sdl();
                Target targets[2] = {{"1024x768", 1024, 768, {}}, {"16x12", 16, 12, {}}};
                Target& t = targets[k];
                t.texture.reset(SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32,
                                                  SDL_TEXTUREACCESS_TARGET, t.width, t.height));
                scene.start(g);
                for (int f = 0; f < scene.frames; ++f) {
                    Director::instance().tick(kFrame);
                    const engine::Node* root = Director::instance().runningScene();
                    SDL_SetRenderTarget(r, t.texture.get());
                    // What the game sends this frame, copied off the clock; the recorded
                    // frame leaves what the game keeps between frames as it was.
                    std::vector<Renderer::Batch> batches;
                    g.renderer().record(&batches);
                    g.renderer().drawFrame(root, t.width, t.height);
                    g.renderer().record(nullptr);
                    finish(r);
                    if (k == 0) {
                        quads = std::max(quads, quadsOf(batches));
                        calls = std::max(calls, batches.size());
                    }
                    // Alternate which goes first, so neither always meets a warm cache; the
                    // two side by side see the same load of a shared machine.
                    double pair[2] = {0, 0}, cpu[2] = {0, 0};
                    for (int turn = 0; turn < 2; ++turn) {
                        const bool gameTurn = (turn == 0) == (f % 2 == 0);
                        const auto t0 = Clock::now();
                        const double c0 = threadMs();
                        if (gameTurn)
                            g.renderer().drawFrame(root, t.width, t.height);
                        else
                            bareFrame(r, batches);
                        finish(r);
                        cpu[gameTurn ? 0 : 1] = threadMs() - c0;
                        pair[gameTurn ? 0 : 1] = msSince(t0);
                    }
                    game[k].push_back(pair[0]);
                    bare[k].push_back(pair[1]);
                    ratio[k].push_back(pair[1] > 0 ? pair[0] / pair[1] : 0);
                    gameCpu[k].push_back(cpu[0]);
                    bareCpu[k].push_back(cpu[1]);
                    cpuRatio[k].push_back(cpu[1] > 0 ? cpu[0] / cpu[1] : 0);
                    SDL_SetRenderTarget(r, nullptr);
                }
            }
        }
        for (int k = 0; k < 2; ++k) {
            std::printf("%-24s %6zu %6zu | %-9s %8.3f %8.3f %6.3f | %8.3f %8.3f %6.3f\n",
                        k ? "" : scene.name, quads, calls, k ? "16x12" : "1024x768",
                        median(game[k]), median(bare[k]), median(ratio[k]), median(gameCpu[k]),
                        median(bareCpu[k]), median(cpuRatio[k]));
        }
    }
}

// ---------------------------------------------------------------------------------------------
// A scratch stroke: what one finger move over a dirt canvas costs.

void benchScratch(int strokes) {
    Game g;
    SDL_Renderer* r = g.sdl();
    g.run({"level 1", "advance 5.1"});
    // A canvas of the room's size and the brush the rooms rub with.
    auto canvas = engine::Canvas::create(1024, 768);
    canvas->setPosition(512, 384);
    engine::Canvas* c = Director::instance().runningScene()->addChild(std::move(canvas), 1000);
    c->begin();
    engine::Sprite dirt("RC_FloorDirt.png");
    dirt.setPosition(512, 384);
    c->draw(dirt);
    c->end();
    finish(r);
    // A brisk stroke: 24 points in a frame, one stamp a point, as the rooms make it.
    const auto stroke = [c](int s, int stamps) {
        c->begin();
        for (int j = 0; j < stamps; ++j) {
            auto stamp = std::make_unique<engine::Sprite>("RT_Brush.png");
            stamp->setScale(1.5f);
            stamp->setBlendFunc(engine::Canvas::kEraseBlend);
            stamp->setPosition(300.0f + static_cast<float>((s * 24 + j) % 400), 380);
            stamp->setRotation(static_cast<float>((s * 37 + j * 11) % 360));
            c->erase(*stamp);
        }
        c->end();
    };
    std::vector<double> ms, cpu, single;
    for (int s = 0; s < strokes; ++s) {
        const auto t0 = Clock::now();
        stroke(s, 24);
        cpu.push_back(msSince(t0));
        finish(r);
        ms.push_back(msSince(t0));
    }
    const double m = median(ms), sent = median(cpu);
    std::printf("Scratch stroke (24 stamps into a 1024x768 canvas), median of %d: %.3f ms to send "
                "(%.1f%% of a %.1f ms frame), %.3f ms until drawn (%.1f%%); the canvas holds "
                "%zu drawing records\n",
                strokes, sent, 100 * sent / kFrameMs, kFrameMs, m, 100 * m / kFrameMs,
                c->ops().size());
    // One stamp alone: what a stroke costs beyond filling its stamps' pixels.
    for (int s = 0; s < strokes; ++s) {
        const auto t0 = Clock::now();
        stroke(s, 1);
        finish(r);
        single.push_back(msSince(t0));
    }
    std::printf("  (one stamp alone: %.3f ms until drawn)\n", median(single));
    // What waiting for any drawing at all costs here, for scale.
    std::vector<double> idle;
    for (int s = 0; s < strokes; ++s) {
        const auto t0 = Clock::now();
        finish(r);
        idle.push_back(msSince(t0));
    }
    std::printf("  (waiting on an idle driver alone: %.3f ms)\n", median(idle));
}

// ---------------------------------------------------------------------------------------------
// Memory: each run is a child process of its own; its peak is the kernel's maximum resident
// set size for that child (getrusage through wait4), the figure /usr/bin/time -v prints.

// Draws one frame in this many, enough for every screen's pictures to load.
constexpr int kDrawEvery = 4;

// The game playing itself (levels: all of them through the menu and the map, or one opened
// directly) while drawing offscreen; writes the pictures it held at any time to `list`.
int childGame(int level, const char* list) {
    Game g;
    game::Autoplay::Options ao;
    ao.seed = 1;
    if (level) {
        app::openLevel(level);
        ao.levels = {level};
    } else {
        for (int n : kMapOrder)
            if (app::levelIsBuilt(n)) ao.levels.push_back(n);
    }
    game::Autoplay play(ao, [&](game::Autoplay::Phase p, engine::Vec2 at) {
        g.window().synthesize(p, at, g.delegate());
    });
    std::map<std::string, std::pair<int, int>> seen;
    Director& d = Director::instance();
    // An hour of game time at most.
    for (long f = 0; f < 216000 && !play.over(); ++f) {
        play.step();
        d.tick(kFrame);
        if (f % kDrawEvery == 0) {
            g.window().present();
            // Waits for the frame as a display would: offscreen, nothing else holds frames
            // back, and the driver's queue of unfinished ones would grow without end.
            finish(g.sdl());
            for (const auto& h : g.renderer().heldPictures())
                seen[h.name] = {h.width, h.height};
        }
    }
    std::ofstream out(list);
    for (const auto& [name, wh] : seen)
        out << wh.first << ' ' << wh.second << ' ' << name << '\n';
    return play.report().finished ? 0 : 3;
}

// Bare SDL holding the pictures in `list`: each decoded into a texture and drawn once.
int childBare(const char* list) {
    app::useOffscreenVideo();
    engine::WindowOptions wo;
    wo.hidden = true;
    std::string why;
    auto window = engine::Window::open({}, wo, &why);
    if (!window) return 1;
    SDL_Renderer* r = SDL_GetRenderer(window->sdlWindow());
    std::vector<engine::sdl::TexturePtr> held;
    std::ifstream in(list);
    int w = 0, h = 0;
    std::string name;
    while (in >> w >> h && std::getline(in >> std::ws, name)) {
        const auto path = engine::Assets::instance().locate(name);
        if (!path) continue;
        engine::sdl::SurfacePtr s(IMG_Load(path->c_str()));
        if (!s) continue;
        held.emplace_back(SDL_CreateTextureFromSurface(r, s.get()));
        SDL_RenderCopy(r, held.back().get(), nullptr, nullptr);
    }
    finish(r);
    SDL_RenderPresent(r);
    return 0;
}

struct Peak {
    long kb = 0;
    int status = -1;
};

Peak runChild(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    static std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    argv.push_back(self.data());
    std::vector<std::string> copy = args;
    for (std::string& a : copy)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        execv(self.c_str(), argv.data());
        _exit(127);
    }
    Peak p;
    int status = 0;
    rusage ru{};
    if (pid > 0 && wait4(pid, &status, 0, &ru) == pid) {
        p.kb = ru.ru_maxrss;
        p.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return p;
}

std::vector<std::pair<std::string, std::pair<int, int>>> readList(const std::string& file) {
    std::vector<std::pair<std::string, std::pair<int, int>>> out;
    std::ifstream in(file);
    int w = 0, h = 0;
    std::string name;
    while (in >> w >> h && std::getline(in >> std::ws, name))
        out.push_back({name, {w, h}});
    return out;
}

double mb(long kb) {
    return static_cast<double>(kb) / 1024.0;
}

void benchMemory() {
    char dirTemplate[] = "/tmp/mossgrove-bench-XXXXXX";
    const char* dir = mkdtemp(dirTemplate);
    if (!dir) {
        std::perror("mossgrove_bench: mkdtemp");
        return;
    }
    const std::string base(dir);
    std::printf("Memory: peak resident set of child processes (getrusage ru_maxrss via wait4), "
                "offscreen GL, one frame drawn in %d\n",
                kDrawEvery);
    game::registerLevels();
    const Peak whole = runChild({"--child-game", "0", base + "/whole.txt"});
    std::printf("  whole game autoplay      %8.1f MB%s\n", mb(whole.kb),
                whole.status ? "  (did not finish)" : "");
    long largest = 0;
    int largestLevel = 0;
    for (int n : kMapOrder) {
        if (!app::levelIsBuilt(n)) continue;
        const std::string list = base + "/level" + std::to_string(n) + ".txt";
        const Peak p = runChild({"--child-game", std::to_string(n), list});
        std::printf("  level %-2d alone           %8.1f MB%s\n", n, mb(p.kb),
                    p.status ? "  (did not finish)" : "");
        if (p.kb > largest) largest = p.kb, largestLevel = n;
    }
    const std::string levelList = base + "/level" + std::to_string(largestLevel) + ".txt";
    const Peak bare = runChild({"--child-bare", levelList});
    std::printf("  bare SDL, level %d's pictures %6.1f MB\n", largestLevel, mb(bare.kb));
    std::printf("  whole game / largest level alone %.3f; largest level / bare SDL %.3f; whole "
                "game / bare SDL %.3f\n",
                largest ? static_cast<double>(whole.kb) / static_cast<double>(largest) : 0,
                bare.kb ? static_cast<double>(largest) / static_cast<double>(bare.kb) : 0,
                bare.kb ? static_cast<double>(whole.kb) / static_cast<double>(bare.kb) : 0);

    auto pictures = readList(base + "/whole.txt");
    std::sort(pictures.begin(), pictures.end(), [](const auto& a, const auto& b) {
        return a.second.first * a.second.second > b.second.first * b.second.second;
    });
    long long total = 0;
    for (const auto& p : pictures)
        total += 4LL * p.second.first * p.second.second;
    std::printf("  pictures the whole game drew: %zu, %.1f MB as w*h*4; the largest:\n",
                pictures.size(), static_cast<double>(total) / (1 << 20));
    for (std::size_t i = 0; i < pictures.size() && i < 12; ++i) {
        const auto& [name, wh] = pictures[i];
        std::printf("    %-32s %5d x %-5d %6.2f MB\n", name.c_str(), wh.first, wh.second,
                    4.0 * wh.first * wh.second / (1 << 20));
    }
    std::filesystem::remove_all(base);
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 3 && args[0] == "--child-game")
        return childGame(std::atoi(args[1].c_str()), args[2].c_str());
    if (args.size() == 2 && args[0] == "--child-bare") return childBare(args[1].c_str());
    const auto wants = [&](const char* what) {
        return args.empty() || std::find(args.begin(), args.end(), what) != args.end();
    };
    if (wants("draw")) benchDraw(6);
    if (wants("scratch")) benchScratch(200);
    if (wants("memory")) benchMemory();
    return 0;
}
