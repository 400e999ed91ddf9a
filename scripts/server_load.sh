#!/usr/bin/env bash
# The server under load, beside nginx on the same files and certificate, in
# one run:
#   1. 500 downloads of a 5 MB package after 60 s of 1,100 clients that never
#      read, with BUSY processes spinning (twice the cores unless given);
#   2. h2load --h1 over TLS on loopback, 64 and 256 clients, keep-alive;
#   3. fresh TLS connections a second (full handshakes and resumed ones).
# Needs nginx and h2load (Debian: nginx, nghttp2-client) and a built bf_bench
# and brackenfold-server in BUILD_DIR. Skip a part with SKIP="downloads h2load fresh".
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD_DIR=${BUILD_DIR:-build}
BUSY=${BUSY:-$((2 * $(nproc)))}
REQUESTS=${REQUESTS:-200000}
H2LOAD_THREADS=${H2LOAD_THREADS:-8}
SKIP=${SKIP:-}
BENCH=$BUILD_DIR/bench/bf_bench
SERVER=${SERVER:-$BUILD_DIR/server/brackenfold-server}  # another build of it to compare
NGINX=/usr/sbin/nginx

for tool in "$BENCH" "$SERVER" "$NGINX" "$(command -v h2load || true)"; do
  [ -n "$tool" ] && [ -x "$tool" ] || { echo "missing: ${tool:-h2load}" >&2; exit 1; }
done
ulimit -n "$(ulimit -Hn)"

work=$(mktemp -d /tmp/bf-server-load-XXXXXX)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

skipped() { [[ " $SKIP " == *" $1 "* ]]; }

if ! skipped downloads; then
  echo "== 500 downloads after 1,100 non-readers, $BUSY busy processes"
  busy=()
  for _ in $(seq "$BUSY"); do
    yes > /dev/null &
    busy+=("$!")
    pids+=("$!")
  done
  sleep 5  # the load average catches up
  echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
  "$BENCH" --benchmark_filter='BM_DownloadsAfterNonReaders' --benchmark_counters_tabular=true || true
  echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
  for p in "${busy[@]}"; do kill "$p"; wait "$p" 2>/dev/null || true; done
  sleep 10  # the busy ones' load fades
fi

if ! skipped h2load; then
  echo "== h2load --h1, $REQUESTS requests of a 23 KB package"
  mkdir -p "$work/root"
  head -c $((23 * 1024)) /dev/zero | tr '\0' p > "$work/root/velmora2.bfart"
  openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 2 -subj /CN=127.0.0.1 \
    -addext "subjectAltName=IP:127.0.0.1,DNS:localhost" -keyout "$work/key.pem" -out "$work/cert.pem" 2>/dev/null
  ours=$((20000 + RANDOM % 20000))
  theirs=$((ours + 1))
  "$SERVER" --root "$work/root" --port "$ours" --cert "$work/cert.pem" --key "$work/key.pem" > /dev/null &
  pids+=("$!")
  cat > "$work/nginx.conf" <<EOF
daemon off; user root; worker_processes auto; worker_rlimit_nofile 20000;
pid $work/nginx.pid;
error_log $work/error.log crit;
events { worker_connections 16384; }
http { access_log off; client_body_temp_path $work;
 server { listen 127.0.0.1:$theirs ssl;
  ssl_certificate $work/cert.pem; ssl_certificate_key $work/key.pem;
  ssl_protocols TLSv1.2 TLSv1.3; ssl_session_tickets on; ssl_session_timeout 300s;
  location /games/velmora/ { alias $work/root/; }
 }
}
EOF
  "$NGINX" -c "$work/nginx.conf" -e "$work/error.log" &
  pids+=("$!")
  sleep 2
  for clients in 64 256; do
    for who in ours nginx; do
      port=$ours
      [ "$who" = nginx ] && port=$theirs
      rate=$(h2load --h1 -n "$REQUESTS" -c "$clients" -t "$H2LOAD_THREADS" \
        "https://127.0.0.1:$port/games/velmora/velmora2.bfart" | awk '/^finished in/ {print $4, $5} /^requests:/ {print $0}' | tr '\n' ' ')
      echo "$clients clients, $who: $rate"
    done
  done
fi

if ! skipped fresh; then
  echo "== fresh TLS connections a second"
  "$BENCH" --benchmark_filter='BM_FreshConnectionsPerSecond' --benchmark_counters_tabular=true
fi
