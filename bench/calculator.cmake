# The calculator's evaluator against muparser on the same expressions, from
# text to value. muparser serves only as the yardstick: without it there is
# no benchmark.
find_package(muparser QUIET)
if(muparser_FOUND)
    orv_add_benchmark(bench_calculator calculator.cpp LIBS calculator_core muparser::muparser)
endif()
