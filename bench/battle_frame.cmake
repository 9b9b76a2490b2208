# The every-ability fight at 1000 a side with 4 s cooldowns runs for minutes, and the settled fight at 1000
# a side fights a minute or more before it measures; the smoke run leaves both out.
soulmarch_benchmark(battle_frame_bench ${CMAKE_CURRENT_LIST_DIR}/BattleFrameBench.cpp DEPS game_battle game_abilities headless_game
                    SMOKE_FILTER "-BM_BattleFrameWithEveryAbility/1000/4000|BM_BattleFrameSettled/1000")
