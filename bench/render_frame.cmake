soulmarch_benchmark(bench_render_frame ${CMAKE_CURRENT_LIST_DIR}/RenderFrameBench.cpp DEPS engine_render)
target_compile_options(bench_render_frame PRIVATE -Wno-missing-field-initializers)
