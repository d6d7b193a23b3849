#pragma once
// The program's main window as the Windows benchmarks open it: the application made as WinMain
// makes it, and the window created and shown over a registry.
#include <memory>
#include <optional>

#include "app/win32/main_form.h"

namespace vantrell::bench {

// COM, the application and the kit's control classes, once per benchmark.
void StartApplication();
void EndApplication();

// Created, shown and its first messages handled.
std::unique_ptr<TForm1> OpenMainWindow(RegistryApi& registry, std::optional<FileLookup> files = std::nullopt);

}  // namespace vantrell::bench
