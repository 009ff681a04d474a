# The combinatorics listing: the generation beside a bare loop over the same
# candidates, a whole listing drawn into the kept picture, rank and unrank
# per query, and a page of the whole list unranked and drawn.
orv_add_benchmark(bench_combinatorics combinatorics.cpp guibenchmain.cpp querypositions.h LIBS combinatorics_core listing_ui)
# The arrangements of a word with repeated letters: the generation beside a
# bare loop of std::next_permutation, and rank and unrank per query.
orv_add_benchmark(bench_multiset multiset.cpp querypositions.h LIBS anagrams_core)
# The whole list written into a file, as the export and the command line
# write it, beside the same lines produced and thrown away.
orv_add_benchmark(bench_export export.cpp LIBS combinatorics_core listing_ui)
# The views of why a count divides: one entry asked for by its position, and
# the grouping by elements made at the largest list.
orv_add_benchmark(bench_views views.cpp querypositions.h LIBS combinatorics_core anagrams_core)
