#include "engine/picture_loader.h"

#include "engine/assets.h"
#include "engine/picture_file.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

namespace engine {

namespace {

void collect(const Node& n, std::set<std::string>& seen, std::vector<std::string>& out) {
    if (const auto* s = dynamic_cast<const Sprite*>(&n))
        if (seen.insert(s->texture()).second) out.push_back(s->texture());
    for (const Node* c : n.children())
        collect(*c, seen, out);
}

// A file decoded by our own reader: a broken or outsized one gives nothing here and is said
// by the renderer when it is first drawn.
sdl::SurfacePtr decodeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in && !in.eof()) return nullptr;
    std::string why;
    return decodePicture(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), &why);
}

} // namespace

std::vector<std::string> picturesOf(const Node& root) {
    std::set<std::string> seen;
    std::vector<std::string> out;
    collect(root, seen, out);
    return out;
}

// Threads to decode on; a page has none of its own.
static unsigned hardwareThreads() {
#ifdef __EMSCRIPTEN__
    return 1;
#else
    return std::thread::hardware_concurrency();
#endif
}

std::vector<sdl::SurfacePtr> decodePictures(const std::vector<std::filesystem::path>& files) {
    std::vector<sdl::SurfacePtr> out(files.size());
    if (files.empty()) return out;
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i; (i = next++) < files.size();)
            out[i] = decodeFile(files[i]);
    };
    const std::size_t workers =
        std::min<std::size_t>({files.size(), std::max(1u, hardwareThreads()), 8});
    std::vector<std::thread> threads;
    for (std::size_t i = 1; i < workers; ++i)
        threads.emplace_back(work);
    work();
    for (std::thread& t : threads)
        t.join();
    return out;
}

namespace {

// The pictures being decoded ahead and those done. Each batch has threads of its own, joined
// when a later batch starts after they are done, or at exit.
struct Ahead {
    std::mutex m;
    std::condition_variable doneOne;
    std::map<std::string, sdl::SurfacePtr> done;
    // Name to batch; a batch let go keeps decoding, but what it makes is dropped.
    std::map<std::string, unsigned> pending;
    unsigned batch = 0;
    bool allowed = false;
    std::function<bool(const std::string&)> held;
    // What the last screen-changing batch asked for, until the next scene change.
    std::set<std::string> wished;
    struct Job {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> finished;
    };
    std::vector<Job> jobs;
    ~Ahead() {
        for (Job& j : jobs)
            j.thread.join();
    }
};

Ahead& ahead() {
    static Ahead a;
    return a;
}

} // namespace

void allowDecodeAhead(bool on, std::function<bool(const std::string&)> held) {
    Ahead& a = ahead();
    std::lock_guard lock(a.m);
    a.allowed = on;
    a.held = std::move(held);
    if (on) return;
    a.done.clear();
    a.pending.clear();
    a.doneOne.notify_all();
}

bool decodingAhead() {
    Ahead& a = ahead();
    std::lock_guard lock(a.m);
    return a.allowed;
}

void decodeAhead(const std::vector<std::string>& names, bool replace) {
#ifdef __EMSCRIPTEN__
    // A page has no threads to decode on: each screen's pictures are read as it is first drawn.
    (void)names;
    (void)replace;
    return;
#endif
    Ahead& a = ahead();
    std::vector<std::pair<std::string, std::filesystem::path>> files;
    std::unique_lock lock(a.m);
    if (!a.allowed) return;
    std::erase_if(a.jobs, [](Ahead::Job& j) {
        if (!*j.finished) return false;
        j.thread.join();
        return true;
    });
    if (replace) {
        a.done.clear();
        a.pending.clear();
        a.wished = std::set<std::string>(names.begin(), names.end());
    }
    const unsigned batch = ++a.batch;
    for (const std::string& name : names) {
        if (a.done.count(name) || a.pending.count(name) || (a.held && a.held(name))) continue;
        if (const auto path = Assets::instance().locate(name)) {
            files.emplace_back(name, *path);
            a.pending[name] = batch;
        }
    }
    lock.unlock();
    if (files.empty()) return;
    // A few threads a batch: a level's pictures are ready within the map's short pause.
    const std::size_t threads = std::min<std::size_t>(
        {files.size(), std::max(1u, std::thread::hardware_concurrency() / 2), 4});
    auto shared =
        std::make_shared<const std::vector<std::pair<std::string, std::filesystem::path>>>(
            std::move(files));
    auto next = std::make_shared<std::atomic<std::size_t>>(0);
    lock.lock();
    for (std::size_t k = 0; k < threads; ++k) {
        auto finished = std::make_shared<std::atomic<bool>>(false);
        std::thread t([shared, next, batch, finished] {
            Ahead& a = ahead();
            for (std::size_t i; (i = (*next)++) < shared->size();) {
                const auto& [name, path] = (*shared)[i];
                sdl::SurfacePtr s = decodeFile(path);
                std::lock_guard held(a.m);
                const auto it = a.pending.find(name);
                if (it == a.pending.end() || it->second != batch) continue;
                a.pending.erase(it);
                // A picture that cannot be decoded is left to the renderer, which says so.
                if (s) a.done[name] = std::move(s);
                a.doneOne.notify_all();
            }
            *finished = true;
        });
        a.jobs.push_back({std::move(t), finished});
    }
}

std::set<std::string> wishedAhead() {
    Ahead& a = ahead();
    std::lock_guard lock(a.m);
    return a.wished;
}

void forgetWishedAhead() {
    Ahead& a = ahead();
    std::lock_guard lock(a.m);
    a.wished.clear();
}

sdl::SurfacePtr takeDecodedAhead(const std::string& name) {
    Ahead& a = ahead();
    std::unique_lock lock(a.m);
    a.doneOne.wait(lock, [&] { return !a.pending.count(name); });
    const auto it = a.done.find(name);
    if (it == a.done.end()) return nullptr;
    sdl::SurfacePtr s = std::move(it->second);
    a.done.erase(it);
    return s;
}

bool takeAnyDecodedAhead(std::string* name, sdl::SurfacePtr* picture) {
    Ahead& a = ahead();
    std::lock_guard lock(a.m);
    if (a.done.empty()) return false;
    auto it = a.done.begin();
    *name = it->first;
    *picture = std::move(it->second);
    a.done.erase(it);
    return true;
}

std::vector<std::string> packPictures(const std::vector<std::string>& prefixes) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(Assets::instance().root(), ec))
        if (std::string name = e.path().filename().string(); name.ends_with(".png"))
            names.push_back(std::move(name));
    std::sort(names.begin(), names.end());
    std::vector<std::string> out;
    std::set<std::string> taken;
    for (const std::string& p : prefixes)
        for (const std::string& name : names)
            if (name.starts_with(p) && taken.insert(name).second) out.push_back(name);
    return out;
}

} // namespace engine
