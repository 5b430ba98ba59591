#!/usr/bin/env bash
# The demo: Order against a stand-in for the supplier on this machine, with nothing from the internet.
# Starts an HTTP server over demo/supplier (price list, news, managers, photos, help pages) and a mail
# server that keeps and shows what it receives, builds Order into build-demo/ pointed at both, and starts
# it in a fresh program folder; when Order ends, both servers stop.
#
#   scripts/demo.sh [--no-wizard] [--keep]
#     --no-wizard  start as an installed program (start-up sequence) instead of the first-run wizard
#     --keep       keep the demo's program folder (requisites, drafts, sent orders) from the last run
#
# ORDER_SKIP_DEPS=1 skips the package install; ORDER_DEMO_HTTP_PORT and ORDER_DEMO_SMTP_PORT change the
# preferred ports (8765 and 8587).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

first_run=1
keep=0
for argument in "$@"; do
    case $argument in
        --no-wizard) first_run=0 ;;
        --keep) keep=1 ;;
        -h | --help) awk 'NR > 1 && /^#/ { sub(/^# ?/, ""); print; next } NR > 1 { exit }' "$0"; exit 0 ;;
        *) echo "demo.sh: unknown option $argument (try --help)" >&2; exit 2 ;;
    esac
done

# Debian's own interpreter: python3-aiosmtpd is installed for it, not for any other python3 on the PATH.
py=/usr/bin/python3
build=$root/build-demo
# The demo's own files sit beside the build's, under names that no source folder gives a build folder.
program=$build/demo-program
tls=$build/demo-tls
spool=$build/demo-mail

# The demo's mailboxes; they exist only here, on the demo's own mail server.
mailbox1=orders@korvel.example
password1=demo-orders-1
mailbox2=orders2@korvel.example
password2=demo-orders-2
support=support@korvel.example

if [ "${ORDER_SKIP_DEPS:-0}" != "1" ]; then
    scripts/install-deps.sh
    missing=()
    for package in python3-aiosmtpd openssl; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        sudo=""
        if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
    fi
fi

# The preferred port when nothing listens on it, else one the system finds free. The servers reuse
# addresses, so a port held only by closed connections of an earlier run counts as free.
pick_port() {
    "$py" - "$1" <<'EOF'
import socket, sys
def bind(port):
    with socket.socket() as s:
        s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        try:
            s.bind(("127.0.0.1", port))
        except OSError:
            return None
        return s.getsockname()[1]
print(bind(int(sys.argv[1])) or bind(0))
EOF
}

# Waits until the server started as $1 answers on port $2; fails when it has died or stays silent.
wait_for_port() {
    local pid=$1 port=$2 tries=50
    while ! (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; do
        if ! kill -0 "$pid" 2>/dev/null || [ $((tries -= 1)) -eq 0 ]; then
            echo "demo.sh: the server on port $port did not start" >&2
            return 1
        fi
        sleep 0.2
    done
}

# A CA of the demo's own and a certificate for 127.0.0.1 signed by it: the program verifies the mail
# server's certificate and name. Made once and kept in build-demo/ (never in the repository) until
# they come close to expiring.
make_certificates() {
    mkdir -p "$tls"
    if [ -f "$tls/ca.pem" ] && [ -f "$tls/server.pem" ] && [ -f "$tls/server.key" ] &&
        openssl x509 -checkend 86400 -noout -in "$tls/server.pem" >/dev/null 2>&1; then
        return
    fi
    (
        cd "$tls"
        umask 077
        cat >ca.cnf <<'EOF'
[req]
distinguished_name = dn
prompt = no
x509_extensions = ca
[dn]
CN = Order demo CA
[ca]
basicConstraints = critical, CA:TRUE
keyUsage = critical, keyCertSign, cRLSign
subjectKeyIdentifier = hash
EOF
        cat >server.ext <<'EOF'
basicConstraints = critical, CA:FALSE
keyUsage = critical, digitalSignature, keyEncipherment
extendedKeyUsage = serverAuth
subjectAltName = IP:127.0.0.1, DNS:localhost
authorityKeyIdentifier = keyid
EOF
        openssl req -x509 -newkey rsa:2048 -nodes -days 90 -config ca.cnf -keyout ca.key -out ca.pem 2>/dev/null
        openssl req -new -newkey rsa:2048 -nodes -subj "/CN=127.0.0.1" -keyout server.key -out server.csr 2>/dev/null
        openssl x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial -days 90 \
            -extfile server.ext -out server.pem 2>/dev/null
        rm -f server.csr
        chmod 644 ca.pem server.pem
    )
}

pids=()
# shellcheck disable=SC2317 # run by the trap
stop_all() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
}
trap stop_all EXIT
# A signal ends the script through exit, so that the servers are stopped too.
trap 'exit 130' INT
trap 'exit 143' TERM

mkdir -p "$build" "$spool"
make_certificates

http_port=$(pick_port "${ORDER_DEMO_HTTP_PORT:-8765}")
smtp_port=$(pick_port "${ORDER_DEMO_SMTP_PORT:-8587}")
host=127.0.0.1:$http_port
# The main site by name: the about box opens it under "www." in front, and a browser sends
# www.localhost to this machine, as it does any name under localhost.
main_host=localhost:$http_port

# The servers come first: they hold their ports while Order is built for them.
"$py" -u -m http.server --bind 127.0.0.1 "$http_port" --directory "$root/demo/supplier" \
    >"$build/demo-http.log" 2>&1 &
pids+=($!)
wait_for_port "${pids[-1]}" "$http_port"
"$py" -u demo/mailserver.py --port "$smtp_port" --cert "$tls/server.pem" --key "$tls/server.key" \
    --spool "$spool" --mailbox "$mailbox1:$password1" --mailbox "$mailbox2:$password2" &
pids+=($!)
wait_for_port "${pids[-1]}" "$smtp_port"

# The hosts are fixed in the program when it is configured, so a change of port means a new configure;
# the same ports leave the build as it was.
cmake -S . -B "$build" -G Ninja -DBUILD_TESTING=OFF \
    -DORDER_DOWNLOAD_HOST="$host" -DORDER_MAIN_HOST="$main_host" \
    -DORDER_SMTP_HOST=127.0.0.1 -DORDER_SMTP_PORT="$smtp_port" \
    -DORDER_MAILBOX1="$mailbox1" -DORDER_MAILBOX1_PASSWORD="$password1" \
    -DORDER_MAILBOX2="$mailbox2" -DORDER_MAILBOX2_PASSWORD="$password2" \
    -DORDER_SUPPORT_ADDRESS="$support" \
    -DORDER_SHORT_LINK_HTTPS="http://$host/#contacts" -DORDER_SHORT_LINK_HTTP="http://$host/news.htm" \
    -DORDER_CA_FILE="$tls/ca.pem" >/dev/null
cmake --build "$build" --parallel

# The program folder is the executable's folder: the demo gets one of its own beside the build, made
# afresh from the shipped files. It has no price list: the one shown comes from the stand-in.
if [ "$keep" = 0 ] || [ ! -d "$program" ]; then
    rm -rf "$program"
    mkdir -p "$program"
    cp -R resources/program/. "$program/"
    rm -f "$program/pricenew.txt"
    mkdir -p "$program/draft" "$program/send"
    # Settings for the demo: first run or not, photos on, and the first manager of the stand-in's list
    # already chosen, so that an order can be sent at once (another can be picked on the options page).
    "$py" - "$program/par.ini" "$first_run" demo/supplier/price/updatemenedger.txt <<'EOF'
import sys
par, first_run, managers = sys.argv[1], sys.argv[2], sys.argv[3]
lines = open(par, "rb").read().split(b"\r\n")
if lines and lines[-1] == b"":
    lines.pop()
lines += [b""] * (20 - len(lines))
name, address = open(managers, "rb").read().split(b"\r\n")[0].split(b"|")[:2]
lines[8] = b"1"            # photo switch
lines[9] = first_run.encode()
lines[18] = address
lines[19] = name           # Windows-1251, as the program reads it
open(par, "wb").write(b"".join(line + b"\r\n" for line in lines))
EOF
    # Without the wizard nobody is asked for the requisites: a sample customer stands in.
    if [ "$first_run" = 0 ]; then
        "$py" - "$program/user.ini" <<'EOF'
import sys
fields = ["ООО «Автобаза Пример»", "Безналичный расчёт", "Петров Иван Сергеевич", "Иван Петров", "+7 900 000-00-00",
          "ivan@avtobaza.example"]
open(sys.argv[1], "wb").write("\r\n".join(fields).encode("cp1251"))
EOF
    fi
fi
cp "$build/Order" "$program/Order"

echo
echo "Demo supplier: http://$host/ (requests logged in $build/demo-http.log)"
echo "Demo mail server: 127.0.0.1:$smtp_port; received mails are shown here and kept in $spool"
echo "Starting Order from $program; closing it stops both servers."
echo

# Qt and its web engine want a runtime folder of the user's own. A desktop session has one; a root
# shell in a container may not, and Qt would say so on the terminal.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR=$build/demo-runtime
    mkdir -p "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
fi

# In the background and waited for, so that a signal to this script still stops the servers. Numbers as a
# Russian customer's system writes them (a decimal comma), whatever this machine's own locale.
LC_NUMERIC=ru_RU.UTF-8 "$program/Order" &
order=$!
pids=("$order" "${pids[@]}")
status=0
wait "$order" || status=$?
echo "Order has ended; stopping the demo's servers."
exit "$status"
