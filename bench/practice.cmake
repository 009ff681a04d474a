# A practice session: its exercises made from a class code, and answers
# read and diagnosed.
orv_add_benchmark(bench_practice practice.cpp LIBS practice_core)
