// Serves the H.264 video of an MP4 file as rtsp://127.0.0.1:PORT/live, for tests and benchmarks.
// It prints the port once it listens and a line for each client that signs off, and ends when its
// standard input is closed.

#include <gst/rtsp-server/rtsp-server.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

void OnTeardown(GstRTSPClient*, GstRTSPContext*, gpointer)
{
    std::puts("teardown");
    std::fflush(stdout);
}

void OnClientConnected(GstRTSPServer*, GstRTSPClient* pClient, gpointer)
{
    g_signal_connect(pClient, "teardown-request", G_CALLBACK(OnTeardown), nullptr);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FILE PORT (0 for any)\n", argv[0]);
        return EXIT_FAILURE;
    }
    gst_init(nullptr, nullptr);

    const std::string strPipeline =
        std::string("( filesrc location=\"") + argv[1]
        + "\" ! qtdemux ! h264parse ! rtph264pay name=pay0 pt=96 config-interval=-1 )";
    GstRTSPMediaFactory* pFactory = gst_rtsp_media_factory_new();
    gst_rtsp_media_factory_set_launch(pFactory, strPipeline.c_str());

    GstRTSPServer* pServer = gst_rtsp_server_new();
    gst_rtsp_server_set_address(pServer, "127.0.0.1");
    gst_rtsp_server_set_service(pServer, argv[2]);
    gst_rtsp_mount_points_add_factory(gst_rtsp_server_get_mount_points(pServer), "/live", pFactory);
    g_signal_connect(pServer, "client-connected", G_CALLBACK(OnClientConnected), nullptr);
    if (!gst_rtsp_server_attach(pServer, nullptr))
        return EXIT_FAILURE;
    std::printf("%d\n", gst_rtsp_server_get_bound_port(pServer));
    std::fflush(stdout);

    std::thread([] {
        while (std::getchar() != EOF) {
        }
        std::_Exit(EXIT_SUCCESS);
    }).detach();
    g_main_loop_run(g_main_loop_new(nullptr, FALSE));
}
