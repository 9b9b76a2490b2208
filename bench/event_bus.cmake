soulmarch_benchmark(bench_event_bus ${CMAKE_CURRENT_LIST_DIR}/EventBusBench.cpp DEPS game_core)
