# CPU seconds (in tenths) of each test source compiled alone in the asan preset, written by
# scripts/build-cost.sh --test-costs DIR; cmake/TestBatches.cmake packs the test batches by them.
set(tonvale_test_unit_costs
)
