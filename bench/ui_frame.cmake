soulmarch_benchmark(bench_ui_frame ${CMAKE_CURRENT_LIST_DIR}/UiFrameBench.cpp DEPS engine_ui)
