#!/usr/bin/env python3
# Compares two builds of the benchmarks case by case: before and after take turns on one pinned
# core, each run with three repetitions, and the median of the per-pair ratios is printed, which
# holds up against a machine whose speed drifts while it runs.
#   bench/paired_compare.py BEFORE_BENCH_DIR AFTER_BENCH_DIR PAIRS CPU bench:filter...
import json, os, statistics, subprocess, sys, collections
before, after, pairs, cpu = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
env = dict(os.environ, QT_QPA_PLATFORM='offscreen')
unit = {'ns':1e-6,'us':1e-3,'ms':1,'s':1e3}
def run(path, flt):
    out = subprocess.run(['taskset', '-c', cpu, path, '--benchmark_format=json', '--benchmark_filter=' + flt,
                          '--benchmark_repetitions=3', '--benchmark_report_aggregates_only=true'],
                         capture_output=True, text=True, env=env, timeout=1800).stdout
    try: data = json.loads(out)
    except Exception: return {}
    return {b['run_name']: b['real_time'] * unit[b.get('time_unit','ns')] for b in data.get('benchmarks', []) if b.get('aggregate_name') == 'median'}
for spec in sys.argv[5:]:
    bench, flt = spec.split(':', 1)
    vals = collections.defaultdict(lambda: {'b': [], 'a': [], 'r': []})
    for i in range(pairs):
        order = [('b', before), ('a', after)] if i % 2 == 0 else [('a', after), ('b', before)]
        got = {}
        for tag, d in order: got[tag] = run(os.path.join(d, bench), flt)
        for k in got.get('a', {}):
            if k in got.get('b', {}):
                v = vals[k]; v['b'].append(got['b'][k]); v['a'].append(got['a'][k]); v['r'].append(got['a'][k] / got['b'][k])
    for k, v in sorted(vals.items()):
        print(f"{bench}:{k:70s} before {statistics.median(v['b']):11.4f} after {statistics.median(v['a']):11.4f} ms  paired ratio {statistics.median(v['r']):6.3f} (n={len(v['r'])})", flush=True)
