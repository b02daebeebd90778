#include "engine/picture_loader.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

namespace engine {

namespace {

void collect(const Node& n, std::set<std::string>& seen, std::vector<std::string>& out) {
    if (const auto* s = dynamic_cast<const Sprite*>(&n))
        if (seen.insert(s->texture()).second) out.push_back(s->texture());
    for (const Node* c : n.children())
        collect(*c, seen, out);
}

} // namespace

std::vector<std::string> picturesOf(const Node& root) {
    std::set<std::string> seen;
    std::vector<std::string> out;
    collect(root, seen, out);
    return out;
}

std::vector<sdl::SurfacePtr> decodePictures(const std::vector<std::filesystem::path>& files) {
    std::vector<sdl::SurfacePtr> out(files.size());
    if (files.empty()) return out;
    // The decoder's own set-up is not safe to race: done here, before the workers start.
    IMG_Init(IMG_INIT_PNG);
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i; (i = next++) < files.size();)
            out[i].reset(IMG_Load(files[i].c_str()));
    };
    const std::size_t workers =
        std::min<std::size_t>({files.size(), std::max(1u, std::thread::hardware_concurrency()), 8});
    std::vector<std::thread> threads;
    for (std::size_t i = 1; i < workers; ++i)
        threads.emplace_back(work);
    work();
    for (std::thread& t : threads)
        t.join();
    return out;
}

} // namespace engine
