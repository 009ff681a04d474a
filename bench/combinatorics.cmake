# The combinatorics listing: the generation beside a bare loop over the same
# candidates, and a whole listing drawn into the kept picture.
orv_add_benchmark(bench_combinatorics combinatorics.cpp guibenchmain.cpp LIBS combinatorics_ui)
