# The plan of one click of the binomial window's draw button, measured with a
# plain width function and with the window's own font.
orv_add_benchmark(bench_binomial binomial.cpp guibenchmain.cpp LIBS binomial_ui)
