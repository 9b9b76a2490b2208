// ui-gallery: draws one of every interface widget kind and writes the frame to a PNG file.
// Usage: ui-gallery [--headless] [--out FILE] [--frames N] [--page cards]
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "Gallery.h"
#include "engine/assets/DataAssets.h"
#include "engine/core/App.h"
#include "engine/core/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderError.h"

int main(int argc, char** argv) {
    bool headless = false;
    std::string out = "ui-gallery.png";
    int frames = 3;
    bool cards = false;
    // An option that takes a value matches only if another argument follows; the index then moves
    // past the value. A lone --out, or a page other than cards, falls through to the usage text
    // and exit code 2.
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--headless")) headless = true;
        else if (!std::strcmp(argv[i], "--out") && i + 1 < argc) out = argv[++i];
        else if (!std::strcmp(argv[i], "--frames") && i + 1 < argc) frames = std::stoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--page") && i + 1 < argc && !std::strcmp(argv[i + 1], "cards")) {
            cards = true;
            ++i;
        }
        else {
            std::fprintf(stderr, "usage: %s [--headless] [--out FILE] [--frames N] [--page cards]\n", argv[0]);
            return 2;
        }
    }
    try {
        // The sprite sheet is read from the game's assets beside the program.
        const std::filesystem::path here = engine::App::ExecutableFolder();
        // The folders are given from the nearest to the farthest. If none is found, the root stays
        // as it was and the program goes on.
        if (auto assets = engine::DataAssets::FindRoot({here / "assets", here / ".." / "assets", here / ".." / ".." / "assets"}, "Art"))
            engine::DataAssets::SetRoot(*assets);
        // Created before the graphics are opened, and kept alive in this scope until the last
        // frame has run.
        engine::Engine engine(headless ? engine::EngineMode::Headless : engine::EngineMode::Windowed);
        engine::RendererOptions options;
        options.headless = headless;
        options.title = "ui-gallery";
        engine::Graphics& graphics = engine::Graphics::Get();
        graphics.Open(options);
        if (cards) Tools::BuildCardsGallery();
        else Tools::BuildGallery();
        for (int i = 0; i < frames; ++i) {
            // The screenshot is requested just before the last frame, so that frame is the one
            // saved. With the default of 3, that is i = 2, after two frames for the page to
            // settle.
            if (i == frames - 1) graphics.RequestScreenshot(out);
            engine.RunFrame();
        }
        std::printf("%s frame (%s) written to %s\n", headless ? "headless" : "windowed",
                    graphics.GetRenderer().BackendName().c_str(), out.c_str());
        // The exit code reports the state of the screenshot, so a script can tell a run without a
        // written picture from a good one.
        return graphics.GetScreenshotState() == engine::Graphics::ScreenshotState::Written ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ui-gallery: %s\n", e.what());
        return 1;
    }
}
