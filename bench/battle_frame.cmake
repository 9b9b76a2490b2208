# The every-ability fight at 1000 a side with 4 s cooldowns runs for minutes; the smoke run leaves it out.
soulmarch_benchmark(battle_frame_bench ${CMAKE_CURRENT_LIST_DIR}/BattleFrameBench.cpp DEPS game_battle game_abilities headless_game
                    SMOKE_FILTER "-BM_BattleFrameWithEveryAbility/1000/4000")
