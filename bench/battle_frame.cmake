soulmarch_benchmark(battle_frame_bench ${CMAKE_CURRENT_LIST_DIR}/BattleFrameBench.cpp DEPS game_battle)
