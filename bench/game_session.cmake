soulmarch_benchmark(game_session_bench ${CMAKE_CURRENT_LIST_DIR}/GameSessionBench.cpp DEPS soulmarch_app)
