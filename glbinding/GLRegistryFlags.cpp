// Generated from the Khronos registry (khronos-api 4.6+git20220505-1)
// by scripts/generate-registry.py; do not edit.
// clang-format off
#include "GLRegistryFlags.h"
#include "Properties.h"
#include "RegistryTables.h"

#include <iterator>

namespace OpenGL {

bool GLVersion_1_3 = false;
bool GLVersion_1_4 = false;
bool GLVersion_1_5 = false;
bool GLVersion_2_0 = false;
bool GLVersion_2_1 = false;
bool GLVersion_3_0 = false;
bool GLVersion_3_1 = false;
bool GLVersion_3_2 = false;
bool GLVersion_3_3 = false;
bool GLVersion_4_0 = false;
bool GLVersion_4_1 = false;
bool GLVersion_4_2 = false;
bool GLVersion_4_3 = false;
bool GLVersion_4_4 = false;
bool GLVersion_4_5 = false;
bool GLVersion_4_6 = false;
bool GL_3DFX_multisample = false;
bool GL_3DFX_tbuffer = false;
bool GL_3DFX_texture_compression_FXT1 = false;
bool GL_AMD_blend_minmax_factor = false;
bool GL_AMD_conservative_depth = false;
bool GL_AMD_debug_output = false;
bool GL_AMD_depth_clamp_separate = false;
bool GL_AMD_draw_buffers_blend = false;
bool GL_AMD_framebuffer_multisample_advanced = false;
bool GL_AMD_framebuffer_sample_positions = false;
bool GL_AMD_gcn_shader = false;
bool GL_AMD_gpu_shader_half_float = false;
bool GL_AMD_gpu_shader_int16 = false;
bool GL_AMD_gpu_shader_int64 = false;
bool GL_AMD_interleaved_elements = false;
bool GL_AMD_multi_draw_indirect = false;
bool GL_AMD_name_gen_delete = false;
bool GL_AMD_occlusion_query_event = false;
bool GL_AMD_performance_monitor = false;
bool GL_AMD_pinned_memory = false;
bool GL_AMD_query_buffer_object = false;
bool GL_AMD_sample_positions = false;
bool GL_AMD_seamless_cubemap_per_texture = false;
bool GL_AMD_shader_atomic_counter_ops = false;
bool GL_AMD_shader_ballot = false;
bool GL_AMD_shader_gpu_shader_half_float_fetch = false;
bool GL_AMD_shader_image_load_store_lod = false;
bool GL_AMD_shader_stencil_export = false;
bool GL_AMD_shader_trinary_minmax = false;
bool GL_AMD_shader_explicit_vertex_parameter = false;
bool GL_AMD_sparse_texture = false;
bool GL_AMD_stencil_operation_extended = false;
bool GL_AMD_texture_gather_bias_lod = false;
bool GL_AMD_texture_texture4 = false;
bool GL_AMD_transform_feedback3_lines_triangles = false;
bool GL_AMD_transform_feedback4 = false;
bool GL_AMD_vertex_shader_layer = false;
bool GL_AMD_vertex_shader_tessellator = false;
bool GL_AMD_vertex_shader_viewport_index = false;
bool GL_APPLE_aux_depth_stencil = false;
bool GL_APPLE_client_storage = false;
bool GL_APPLE_element_array = false;
bool GL_APPLE_fence = false;
bool GL_APPLE_float_pixels = false;
bool GL_APPLE_flush_buffer_range = false;
bool GL_APPLE_object_purgeable = false;
bool GL_APPLE_rgb_422 = false;
bool GL_APPLE_row_bytes = false;
bool GL_APPLE_specular_vector = false;
bool GL_APPLE_texture_range = false;
bool GL_APPLE_transform_hint = false;
bool GL_APPLE_vertex_array_object = false;
bool GL_APPLE_vertex_array_range = false;
bool GL_APPLE_vertex_program_evaluators = false;
bool GL_APPLE_ycbcr_422 = false;
bool GL_ARB_ES2_compatibility = false;
bool GL_ARB_ES3_1_compatibility = false;
bool GL_ARB_ES3_2_compatibility = false;
bool GL_ARB_ES3_compatibility = false;
bool GL_ARB_arrays_of_arrays = false;
bool GL_ARB_base_instance = false;
bool GL_ARB_bindless_texture = false;
bool GL_ARB_blend_func_extended = false;
bool GL_ARB_buffer_storage = false;
bool GL_ARB_cl_event = false;
bool GL_ARB_clear_buffer_object = false;
bool GL_ARB_clear_texture = false;
bool GL_ARB_clip_control = false;
bool GL_ARB_color_buffer_float = false;
bool GL_ARB_compatibility = false;
bool GL_ARB_compressed_texture_pixel_storage = false;
bool GL_ARB_compute_shader = false;
bool GL_ARB_compute_variable_group_size = false;
bool GL_ARB_conditional_render_inverted = false;
bool GL_ARB_conservative_depth = false;
bool GL_ARB_copy_buffer = false;
bool GL_ARB_copy_image = false;
bool GL_ARB_cull_distance = false;
bool GL_ARB_debug_output = false;
bool GL_ARB_depth_buffer_float = false;
bool GL_ARB_depth_clamp = false;
bool GL_ARB_depth_texture = false;
bool GL_ARB_derivative_control = false;
bool GL_ARB_direct_state_access = false;
bool GL_ARB_draw_buffers = false;
bool GL_ARB_draw_buffers_blend = false;
bool GL_ARB_draw_elements_base_vertex = false;
bool GL_ARB_draw_indirect = false;
bool GL_ARB_draw_instanced = false;
bool GL_ARB_enhanced_layouts = false;
bool GL_ARB_explicit_attrib_location = false;
bool GL_ARB_explicit_uniform_location = false;
bool GL_ARB_fragment_coord_conventions = false;
bool GL_ARB_fragment_layer_viewport = false;
bool GL_ARB_fragment_program = false;
bool GL_ARB_fragment_program_shadow = false;
bool GL_ARB_fragment_shader = false;
bool GL_ARB_fragment_shader_interlock = false;
bool GL_ARB_framebuffer_no_attachments = false;
bool GL_ARB_framebuffer_object = false;
bool GL_ARB_framebuffer_sRGB = false;
bool GL_ARB_geometry_shader4 = false;
bool GL_ARB_get_program_binary = false;
bool GL_ARB_get_texture_sub_image = false;
bool GL_ARB_gl_spirv = false;
bool GL_ARB_gpu_shader5 = false;
bool GL_ARB_gpu_shader_fp64 = false;
bool GL_ARB_gpu_shader_int64 = false;
bool GL_ARB_half_float_pixel = false;
bool GL_ARB_half_float_vertex = false;
bool GL_ARB_imaging = false;
bool GL_ARB_indirect_parameters = false;
bool GL_ARB_instanced_arrays = false;
bool GL_ARB_internalformat_query = false;
bool GL_ARB_internalformat_query2 = false;
bool GL_ARB_invalidate_subdata = false;
bool GL_ARB_map_buffer_alignment = false;
bool GL_ARB_map_buffer_range = false;
bool GL_ARB_matrix_palette = false;
bool GL_ARB_multi_bind = false;
bool GL_ARB_multi_draw_indirect = false;
bool GL_ARB_multisample = false;
bool GL_ARB_multitexture = false;
bool GL_ARB_occlusion_query = false;
bool GL_ARB_occlusion_query2 = false;
bool GL_ARB_parallel_shader_compile = false;
bool GL_ARB_pipeline_statistics_query = false;
bool GL_ARB_pixel_buffer_object = false;
bool GL_ARB_point_parameters = false;
bool GL_ARB_point_sprite = false;
bool GL_ARB_polygon_offset_clamp = false;
bool GL_ARB_post_depth_coverage = false;
bool GL_ARB_program_interface_query = false;
bool GL_ARB_provoking_vertex = false;
bool GL_ARB_query_buffer_object = false;
bool GL_ARB_robust_buffer_access_behavior = false;
bool GL_ARB_robustness = false;
bool GL_ARB_robustness_isolation = false;
bool GL_ARB_sample_locations = false;
bool GL_ARB_sample_shading = false;
bool GL_ARB_sampler_objects = false;
bool GL_ARB_seamless_cube_map = false;
bool GL_ARB_seamless_cubemap_per_texture = false;
bool GL_ARB_separate_shader_objects = false;
bool GL_ARB_shader_atomic_counter_ops = false;
bool GL_ARB_shader_atomic_counters = false;
bool GL_ARB_shader_ballot = false;
bool GL_ARB_shader_bit_encoding = false;
bool GL_ARB_shader_clock = false;
bool GL_ARB_shader_draw_parameters = false;
bool GL_ARB_shader_group_vote = false;
bool GL_ARB_shader_image_load_store = false;
bool GL_ARB_shader_image_size = false;
bool GL_ARB_shader_objects = false;
bool GL_ARB_shader_precision = false;
bool GL_ARB_shader_stencil_export = false;
bool GL_ARB_shader_storage_buffer_object = false;
bool GL_ARB_shader_subroutine = false;
bool GL_ARB_shader_texture_image_samples = false;
bool GL_ARB_shader_texture_lod = false;
bool GL_ARB_shader_viewport_layer_array = false;
bool GL_ARB_shading_language_100 = false;
bool GL_ARB_shading_language_420pack = false;
bool GL_ARB_shading_language_include = false;
bool GL_ARB_shading_language_packing = false;
bool GL_ARB_shadow = false;
bool GL_ARB_shadow_ambient = false;
bool GL_ARB_sparse_buffer = false;
bool GL_ARB_sparse_texture = false;
bool GL_ARB_sparse_texture2 = false;
bool GL_ARB_sparse_texture_clamp = false;
bool GL_ARB_spirv_extensions = false;
bool GL_ARB_stencil_texturing = false;
bool GL_ARB_sync = false;
bool GL_ARB_tessellation_shader = false;
bool GL_ARB_texture_barrier = false;
bool GL_ARB_texture_border_clamp = false;
bool GL_ARB_texture_buffer_object = false;
bool GL_ARB_texture_buffer_object_rgb32 = false;
bool GL_ARB_texture_buffer_range = false;
bool GL_ARB_texture_compression = false;
bool GL_ARB_texture_compression_bptc = false;
bool GL_ARB_texture_compression_rgtc = false;
bool GL_ARB_texture_cube_map = false;
bool GL_ARB_texture_cube_map_array = false;
bool GL_ARB_texture_env_add = false;
bool GL_ARB_texture_env_combine = false;
bool GL_ARB_texture_env_crossbar = false;
bool GL_ARB_texture_env_dot3 = false;
bool GL_ARB_texture_filter_anisotropic = false;
bool GL_ARB_texture_filter_minmax = false;
bool GL_ARB_texture_float = false;
bool GL_ARB_texture_gather = false;
bool GL_ARB_texture_mirror_clamp_to_edge = false;
bool GL_ARB_texture_mirrored_repeat = false;
bool GL_ARB_texture_multisample = false;
bool GL_ARB_texture_non_power_of_two = false;
bool GL_ARB_texture_query_levels = false;
bool GL_ARB_texture_query_lod = false;
bool GL_ARB_texture_rectangle = false;
bool GL_ARB_texture_rg = false;
bool GL_ARB_texture_rgb10_a2ui = false;
bool GL_ARB_texture_stencil8 = false;
bool GL_ARB_texture_storage = false;
bool GL_ARB_texture_storage_multisample = false;
bool GL_ARB_texture_swizzle = false;
bool GL_ARB_texture_view = false;
bool GL_ARB_timer_query = false;
bool GL_ARB_transform_feedback2 = false;
bool GL_ARB_transform_feedback3 = false;
bool GL_ARB_transform_feedback_instanced = false;
bool GL_ARB_transform_feedback_overflow_query = false;
bool GL_ARB_transpose_matrix = false;
bool GL_ARB_uniform_buffer_object = false;
bool GL_ARB_vertex_array_bgra = false;
bool GL_ARB_vertex_array_object = false;
bool GL_ARB_vertex_attrib_64bit = false;
bool GL_ARB_vertex_attrib_binding = false;
bool GL_ARB_vertex_blend = false;
bool GL_ARB_vertex_buffer_object = false;
bool GL_ARB_vertex_program = false;
bool GL_ARB_vertex_shader = false;
bool GL_ARB_vertex_type_10f_11f_11f_rev = false;
bool GL_ARB_vertex_type_2_10_10_10_rev = false;
bool GL_ARB_viewport_array = false;
bool GL_ARB_window_pos = false;
bool GL_ATI_draw_buffers = false;
bool GL_ATI_element_array = false;
bool GL_ATI_envmap_bumpmap = false;
bool GL_ATI_fragment_shader = false;
bool GL_ATI_map_object_buffer = false;
bool GL_ATI_meminfo = false;
bool GL_ATI_pixel_format_float = false;
bool GL_ATI_pn_triangles = false;
bool GL_ATI_separate_stencil = false;
bool GL_ATI_text_fragment_shader = false;
bool GL_ATI_texture_env_combine3 = false;
bool GL_ATI_texture_float = false;
bool GL_ATI_texture_mirror_once = false;
bool GL_ATI_vertex_array_object = false;
bool GL_ATI_vertex_attrib_array_object = false;
bool GL_ATI_vertex_streams = false;
bool GL_EXT_422_pixels = false;
bool GL_EXT_EGL_image_storage = false;
bool GL_EXT_EGL_sync = false;
bool GL_EXT_bindable_uniform = false;
bool GL_EXT_blend_equation_separate = false;
bool GL_EXT_blend_func_separate = false;
bool GL_EXT_color_subtable = false;
bool GL_EXT_compiled_vertex_array = false;
bool GL_EXT_coordinate_frame = false;
bool GL_EXT_cull_vertex = false;
bool GL_EXT_debug_label = false;
bool GL_EXT_debug_marker = false;
bool GL_EXT_depth_bounds_test = false;
bool GL_EXT_direct_state_access = false;
bool GL_EXT_draw_buffers2 = false;
bool GL_EXT_draw_instanced = false;
bool GL_EXT_draw_range_elements = false;
bool GL_EXT_external_buffer = false;
bool GL_EXT_fog_coord = false;
bool GL_EXT_framebuffer_blit = false;
bool GL_EXT_framebuffer_multisample = false;
bool GL_EXT_framebuffer_multisample_blit_scaled = false;
bool GL_EXT_framebuffer_object = false;
bool GL_EXT_framebuffer_sRGB = false;
bool GL_EXT_geometry_shader4 = false;
bool GL_EXT_gpu_program_parameters = false;
bool GL_EXT_gpu_shader4 = false;
bool GL_EXT_index_array_formats = false;
bool GL_EXT_index_func = false;
bool GL_EXT_index_material = false;
bool GL_EXT_index_texture = false;
bool GL_EXT_light_texture = false;
bool GL_EXT_memory_object = false;
bool GL_EXT_memory_object_fd = false;
bool GL_EXT_memory_object_win32 = false;
bool GL_EXT_multi_draw_arrays = false;
bool GL_EXT_multisample = false;
bool GL_EXT_multiview_tessellation_geometry_shader = false;
bool GL_EXT_multiview_texture_multisample = false;
bool GL_EXT_multiview_timer_query = false;
bool GL_EXT_packed_depth_stencil = false;
bool GL_EXT_packed_float = false;
bool GL_EXT_pixel_buffer_object = false;
bool GL_EXT_pixel_transform = false;
bool GL_EXT_pixel_transform_color_table = false;
bool GL_EXT_point_parameters = false;
bool GL_EXT_polygon_offset_clamp = false;
bool GL_EXT_post_depth_coverage = false;
bool GL_EXT_provoking_vertex = false;
bool GL_EXT_raster_multisample = false;
bool GL_EXT_semaphore = false;
bool GL_EXT_semaphore_fd = false;
bool GL_EXT_semaphore_win32 = false;
bool GL_EXT_secondary_color = false;
bool GL_EXT_separate_shader_objects = false;
bool GL_EXT_separate_specular_color = false;
bool GL_EXT_shader_framebuffer_fetch = false;
bool GL_EXT_shader_framebuffer_fetch_non_coherent = false;
bool GL_EXT_shader_image_load_formatted = false;
bool GL_EXT_shader_image_load_store = false;
bool GL_EXT_shader_integer_mix = false;
bool GL_EXT_shadow_funcs = false;
bool GL_EXT_sparse_texture2 = false;
bool GL_EXT_stencil_clear_tag = false;
bool GL_EXT_stencil_two_side = false;
bool GL_EXT_stencil_wrap = false;
bool GL_EXT_texture_array = false;
bool GL_EXT_texture_buffer_object = false;
bool GL_EXT_texture_compression_latc = false;
bool GL_EXT_texture_compression_rgtc = false;
bool GL_EXT_texture_compression_s3tc = false;
bool GL_EXT_texture_cube_map = false;
bool GL_EXT_texture_env_add = false;
bool GL_EXT_texture_env_combine = false;
bool GL_EXT_texture_env_dot3 = false;
bool GL_EXT_texture_filter_anisotropic = false;
bool GL_EXT_texture_filter_minmax = false;
bool GL_EXT_texture_integer = false;
bool GL_EXT_texture_lod_bias = false;
bool GL_EXT_texture_mirror_clamp = false;
bool GL_EXT_texture_perturb_normal = false;
bool GL_EXT_texture_sRGB = false;
bool GL_EXT_texture_sRGB_R8 = false;
bool GL_EXT_texture_sRGB_RG8 = false;
bool GL_EXT_texture_sRGB_decode = false;
bool GL_EXT_texture_shared_exponent = false;
bool GL_EXT_texture_snorm = false;
bool GL_EXT_texture_storage = false;
bool GL_EXT_texture_swizzle = false;
bool GL_NV_timeline_semaphore = false;
bool GL_EXT_timer_query = false;
bool GL_EXT_transform_feedback = false;
bool GL_EXT_vertex_array_bgra = false;
bool GL_EXT_vertex_attrib_64bit = false;
bool GL_EXT_vertex_shader = false;
bool GL_EXT_vertex_weighting = false;
bool GL_EXT_win32_keyed_mutex = false;
bool GL_EXT_window_rectangles = false;
bool GL_EXT_x11_sync_object = false;
bool GL_GREMEDY_frame_terminator = false;
bool GL_GREMEDY_string_marker = false;
bool GL_HP_convolution_border_modes = false;
bool GL_HP_image_transform = false;
bool GL_HP_occlusion_test = false;
bool GL_HP_texture_lighting = false;
bool GL_IBM_cull_vertex = false;
bool GL_IBM_multimode_draw_arrays = false;
bool GL_IBM_rasterpos_clip = false;
bool GL_IBM_static_data = false;
bool GL_IBM_texture_mirrored_repeat = false;
bool GL_IBM_vertex_array_lists = false;
bool GL_INGR_blend_func_separate = false;
bool GL_INGR_color_clamp = false;
bool GL_INGR_interlace_read = false;
bool GL_INTEL_conservative_rasterization = false;
bool GL_INTEL_fragment_shader_ordering = false;
bool GL_INTEL_framebuffer_CMAA = false;
bool GL_INTEL_map_texture = false;
bool GL_INTEL_blackhole_render = false;
bool GL_INTEL_parallel_arrays = false;
bool GL_INTEL_performance_query = false;
bool GL_KHR_blend_equation_advanced = false;
bool GL_KHR_blend_equation_advanced_coherent = false;
bool GL_KHR_context_flush_control = false;
bool GL_KHR_debug = false;
bool GL_KHR_no_error = false;
bool GL_KHR_robust_buffer_access_behavior = false;
bool GL_KHR_robustness = false;
bool GL_KHR_shader_subgroup = false;
bool GL_KHR_texture_compression_astc_hdr = false;
bool GL_KHR_texture_compression_astc_ldr = false;
bool GL_KHR_texture_compression_astc_sliced_3d = false;
bool GL_KHR_parallel_shader_compile = false;
bool GL_MESAX_texture_stack = false;
bool GL_MESA_framebuffer_flip_x = false;
bool GL_MESA_framebuffer_flip_y = false;
bool GL_MESA_framebuffer_swap_xy = false;
bool GL_MESA_pack_invert = false;
bool GL_MESA_program_binary_formats = false;
bool GL_MESA_resize_buffers = false;
bool GL_MESA_shader_integer_functions = false;
bool GL_MESA_tile_raster_order = false;
bool GL_MESA_window_pos = false;
bool GL_MESA_ycbcr_texture = false;
bool GL_NVX_blend_equation_advanced_multi_draw_buffers = false;
bool GL_NVX_conditional_render = false;
bool GL_NVX_gpu_memory_info = false;
bool GL_NVX_linked_gpu_multicast = false;
bool GL_NV_alpha_to_coverage_dither_control = false;
bool GL_NV_bindless_multi_draw_indirect = false;
bool GL_NV_bindless_multi_draw_indirect_count = false;
bool GL_NV_bindless_texture = false;
bool GL_NV_blend_equation_advanced = false;
bool GL_NV_blend_equation_advanced_coherent = false;
bool GL_NV_blend_minmax_factor = false;
bool GL_NV_blend_square = false;
bool GL_NV_clip_space_w_scaling = false;
bool GL_NV_command_list = false;
bool GL_NV_compute_program5 = false;
bool GL_NV_compute_shader_derivatives = false;
bool GL_NV_conditional_render = false;
bool GL_NV_conservative_raster = false;
bool GL_NV_conservative_raster_dilate = false;
bool GL_NV_conservative_raster_pre_snap = false;
bool GL_NV_conservative_raster_pre_snap_triangles = false;
bool GL_NV_conservative_raster_underestimation = false;
bool GL_NV_copy_depth_to_color = false;
bool GL_NV_copy_image = false;
bool GL_NV_deep_texture3D = false;
bool GL_NV_depth_buffer_float = false;
bool GL_NV_depth_clamp = false;
bool GL_NV_draw_texture = false;
bool GL_NV_draw_vulkan_image = false;
bool GL_NV_evaluators = false;
bool GL_NV_explicit_multisample = false;
bool GL_NV_fence = false;
bool GL_NV_fill_rectangle = false;
bool GL_NV_float_buffer = false;
bool GL_NV_fog_distance = false;
bool GL_NV_fragment_coverage_to_color = false;
bool GL_NV_fragment_program = false;
bool GL_NV_fragment_program2 = false;
bool GL_NV_fragment_program4 = false;
bool GL_NV_fragment_program_option = false;
bool GL_NV_fragment_shader_barycentric = false;
bool GL_NV_fragment_shader_interlock = false;
bool GL_NV_framebuffer_mixed_samples = false;
bool GL_NV_framebuffer_multisample_coverage = false;
bool GL_NV_geometry_program4 = false;
bool GL_NV_geometry_shader4 = false;
bool GL_NV_geometry_shader_passthrough = false;
bool GL_NV_gpu_program4 = false;
bool GL_NV_gpu_program5 = false;
bool GL_NV_gpu_program5_mem_extended = false;
bool GL_NV_gpu_shader5 = false;
bool GL_NV_half_float = false;
bool GL_NV_internalformat_sample_query = false;
bool GL_NV_light_max_exponent = false;
bool GL_NV_gpu_multicast = false;
bool GL_NVX_gpu_multicast2 = false;
bool GL_NVX_progress_fence = false;
bool GL_NV_memory_attachment = false;
bool GL_NV_memory_object_sparse = false;
bool GL_NV_mesh_shader = false;
bool GL_NV_multisample_coverage = false;
bool GL_NV_multisample_filter_hint = false;
bool GL_NV_occlusion_query = false;
bool GL_NV_packed_depth_stencil = false;
bool GL_NV_parameter_buffer_object = false;
bool GL_NV_parameter_buffer_object2 = false;
bool GL_NV_path_rendering = false;
bool GL_NV_path_rendering_shared_edge = false;
bool GL_NV_pixel_data_range = false;
bool GL_NV_point_sprite = false;
bool GL_NV_present_video = false;
bool GL_NV_primitive_restart = false;
bool GL_NV_primitive_shading_rate = false;
bool GL_NV_query_resource = false;
bool GL_NV_query_resource_tag = false;
bool GL_NV_register_combiners = false;
bool GL_NV_register_combiners2 = false;
bool GL_NV_representative_fragment_test = false;
bool GL_NV_robustness_video_memory_purge = false;
bool GL_NV_sample_locations = false;
bool GL_NV_sample_mask_override_coverage = false;
bool GL_NV_scissor_exclusive = false;
bool GL_NV_shader_atomic_counters = false;
bool GL_NV_shader_atomic_float = false;
bool GL_NV_shader_atomic_float64 = false;
bool GL_NV_shader_atomic_fp16_vector = false;
bool GL_NV_shader_atomic_int64 = false;
bool GL_NV_shader_buffer_load = false;
bool GL_NV_shader_buffer_store = false;
bool GL_NV_shader_storage_buffer_object = false;
bool GL_NV_shader_subgroup_partitioned = false;
bool GL_NV_shader_texture_footprint = false;
bool GL_NV_shader_thread_group = false;
bool GL_NV_shader_thread_shuffle = false;
bool GL_NV_shading_rate_image = false;
bool GL_NV_stereo_view_rendering = false;
bool GL_NV_tessellation_program5 = false;
bool GL_NV_texgen_emboss = false;
bool GL_NV_texgen_reflection = false;
bool GL_NV_texture_barrier = false;
bool GL_NV_texture_compression_vtc = false;
bool GL_NV_texture_env_combine4 = false;
bool GL_NV_texture_expand_normal = false;
bool GL_NV_texture_multisample = false;
bool GL_NV_texture_rectangle = false;
bool GL_NV_texture_rectangle_compressed = false;
bool GL_NV_texture_shader = false;
bool GL_NV_texture_shader2 = false;
bool GL_NV_texture_shader3 = false;
bool GL_NV_transform_feedback = false;
bool GL_NV_transform_feedback2 = false;
bool GL_NV_uniform_buffer_unified_memory = false;
bool GL_NV_vdpau_interop = false;
bool GL_NV_vdpau_interop2 = false;
bool GL_NV_vertex_array_range = false;
bool GL_NV_vertex_array_range2 = false;
bool GL_NV_vertex_attrib_integer_64bit = false;
bool GL_NV_vertex_buffer_unified_memory = false;
bool GL_NV_vertex_program = false;
bool GL_NV_vertex_program1_1 = false;
bool GL_NV_vertex_program2 = false;
bool GL_NV_vertex_program2_option = false;
bool GL_NV_vertex_program3 = false;
bool GL_NV_vertex_program4 = false;
bool GL_NV_video_capture = false;
bool GL_NV_viewport_array2 = false;
bool GL_NV_viewport_swizzle = false;
bool GL_OES_byte_coordinates = false;
bool GL_OES_compressed_paletted_texture = false;
bool GL_OES_fixed_point = false;
bool GL_OES_query_matrix = false;
bool GL_OES_read_format = false;
bool GL_OES_single_precision = false;
bool GL_OML_interlace = false;
bool GL_OML_resample = false;
bool GL_OML_subsample = false;
bool GL_OVR_multiview = false;
bool GL_OVR_multiview2 = false;
bool GL_PGI_misc_hints = false;
bool GL_PGI_vertex_hints = false;
bool GL_REND_screen_coordinates = false;
bool GL_S3_s3tc = false;
bool GL_SGIS_detail_texture = false;
bool GL_SGIS_fog_function = false;
bool GL_SGIS_generate_mipmap = false;
bool GL_SGIS_multisample = false;
bool GL_SGIS_pixel_texture = false;
bool GL_SGIS_point_line_texgen = false;
bool GL_SGIS_point_parameters = false;
bool GL_SGIS_sharpen_texture = false;
bool GL_SGIS_texture4D = false;
bool GL_SGIS_texture_border_clamp = false;
bool GL_SGIS_texture_color_mask = false;
bool GL_SGIS_texture_edge_clamp = false;
bool GL_SGIS_texture_filter4 = false;
bool GL_SGIS_texture_lod = false;
bool GL_SGIS_texture_select = false;
bool GL_SGIX_async = false;
bool GL_SGIX_async_histogram = false;
bool GL_SGIX_async_pixel = false;
bool GL_SGIX_blend_alpha_minmax = false;
bool GL_SGIX_calligraphic_fragment = false;
bool GL_SGIX_clipmap = false;
bool GL_SGIX_convolution_accuracy = false;
bool GL_SGIX_depth_pass_instrument = false;
bool GL_SGIX_depth_texture = false;
bool GL_SGIX_flush_raster = false;
bool GL_SGIX_fog_offset = false;
bool GL_SGIX_fragment_lighting = false;
bool GL_SGIX_framezoom = false;
bool GL_SGIX_igloo_interface = false;
bool GL_SGIX_instruments = false;
bool GL_SGIX_interlace = false;
bool GL_SGIX_ir_instrument1 = false;
bool GL_SGIX_list_priority = false;
bool GL_SGIX_pixel_texture = false;
bool GL_SGIX_pixel_tiles = false;
bool GL_SGIX_polynomial_ffd = false;
bool GL_SGIX_reference_plane = false;
bool GL_SGIX_resample = false;
bool GL_SGIX_scalebias_hint = false;
bool GL_SGIX_shadow = false;
bool GL_SGIX_shadow_ambient = false;
bool GL_SGIX_sprite = false;
bool GL_SGIX_subsample = false;
bool GL_SGIX_tag_sample_buffer = false;
bool GL_SGIX_texture_add_env = false;
bool GL_SGIX_texture_coordinate_clamp = false;
bool GL_SGIX_texture_lod_bias = false;
bool GL_SGIX_texture_multi_buffer = false;
bool GL_SGIX_texture_scale_bias = false;
bool GL_SGIX_vertex_preclip = false;
bool GL_SGIX_ycrcb = false;
bool GL_SGIX_ycrcb_subsample = false;
bool GL_SGIX_ycrcba = false;
bool GL_SUNX_constant_data = false;
bool GL_SUN_convolution_border_modes = false;
bool GL_SUN_global_alpha = false;
bool GL_SUN_mesh_array = false;
bool GL_SUN_slice_accum = false;
bool GL_SUN_triangle_list = false;
bool GL_SUN_vertex = false;
bool GL_WIN_phong_shading = false;
bool GL_WIN_specular_fog = false;
bool GL_EXT_texture_shadow_lod = false;
bool WGL_3DFX_multisample = false;
bool WGL_3DL_stereo_control = false;
bool WGL_AMD_gpu_association = false;
bool WGL_ARB_buffer_region = false;
bool WGL_ARB_context_flush_control = false;
bool WGL_ARB_create_context = false;
bool WGL_ARB_create_context_no_error = false;
bool WGL_ARB_create_context_profile = false;
bool WGL_ARB_create_context_robustness = false;
bool WGL_ARB_extensions_string = false;
bool WGL_ARB_framebuffer_sRGB = false;
bool WGL_ARB_make_current_read = false;
bool WGL_ARB_multisample = false;
bool WGL_ARB_pbuffer = false;
bool WGL_ARB_pixel_format = false;
bool WGL_ARB_pixel_format_float = false;
bool WGL_ARB_render_texture = false;
bool WGL_ARB_robustness_application_isolation = false;
bool WGL_ARB_robustness_share_group_isolation = false;
bool WGL_ATI_pixel_format_float = false;
bool WGL_ATI_render_texture_rectangle = false;
bool WGL_EXT_colorspace = false;
bool WGL_EXT_create_context_es_profile = false;
bool WGL_EXT_create_context_es2_profile = false;
bool WGL_EXT_depth_float = false;
bool WGL_EXT_display_color_table = false;
bool WGL_EXT_extensions_string = false;
bool WGL_EXT_framebuffer_sRGB = false;
bool WGL_EXT_make_current_read = false;
bool WGL_EXT_multisample = false;
bool WGL_EXT_pbuffer = false;
bool WGL_EXT_pixel_format = false;
bool WGL_EXT_pixel_format_packed_float = false;
bool WGL_EXT_swap_control = false;
bool WGL_EXT_swap_control_tear = false;
bool WGL_I3D_digital_video_control = false;
bool WGL_I3D_gamma = false;
bool WGL_I3D_genlock = false;
bool WGL_I3D_image_buffer = false;
bool WGL_I3D_swap_frame_lock = false;
bool WGL_I3D_swap_frame_usage = false;
bool WGL_NV_copy_image = false;
bool WGL_NV_delay_before_swap = false;
bool WGL_NV_DX_interop = false;
bool WGL_NV_DX_interop2 = false;
bool WGL_NV_float_buffer = false;
bool WGL_NV_gpu_affinity = false;
bool WGL_NV_multisample_coverage = false;
bool WGL_NV_present_video = false;
bool WGL_NV_render_depth_texture = false;
bool WGL_NV_render_texture_rectangle = false;
bool WGL_NV_swap_group = false;
bool WGL_NV_video_capture = false;
bool WGL_NV_video_output = false;
bool WGL_NV_vertex_array_range = false;
bool WGL_OML_sync_control = false;
bool WGL_NV_multigpu_context = false;

} // namespace OpenGL

namespace OpenGL::Internal {

const unsigned RegistryExtensionCount = 673;
const unsigned RegistryGLExtensionCount = 616;

// The name, its length, its list, the flag it sets, and whether the first context's
// recording sets that flag (LoadGLFunctions then leaves it be).
constexpr ExtensionName ExtensionNames[] = {
    {"GL_3DFX_multisample", 19, ExtensionList::GL, &GL_3DFX_multisample, false},
    {"GL_3DFX_tbuffer", 15, ExtensionList::GL, &GL_3DFX_tbuffer, false},
    {"GL_3DFX_texture_compression_FXT1", 32, ExtensionList::GL, &GL_3DFX_texture_compression_FXT1, false},
    {"GL_AMD_blend_minmax_factor", 26, ExtensionList::GL, &GL_AMD_blend_minmax_factor, false},
    {"GL_AMD_conservative_depth", 25, ExtensionList::GL, &GL_AMD_conservative_depth, false},
    {"GL_AMD_debug_output", 19, ExtensionList::GL, &GL_AMD_debug_output, false},
    {"GL_AMD_depth_clamp_separate", 27, ExtensionList::GL, &GL_AMD_depth_clamp_separate, false},
    {"GL_AMD_draw_buffers_blend", 25, ExtensionList::GL, &GL_AMD_draw_buffers_blend, false},
    {"GL_AMD_framebuffer_multisample_advanced", 39, ExtensionList::GL, &GL_AMD_framebuffer_multisample_advanced, false},
    {"GL_AMD_framebuffer_sample_positions", 35, ExtensionList::GL, &GL_AMD_framebuffer_sample_positions, false},
    {"GL_AMD_gcn_shader", 17, ExtensionList::GL, &GL_AMD_gcn_shader, false},
    {"GL_AMD_gpu_shader_half_float", 28, ExtensionList::GL, &GL_AMD_gpu_shader_half_float, false},
    {"GL_AMD_gpu_shader_int16", 23, ExtensionList::GL, &GL_AMD_gpu_shader_int16, false},
    {"GL_AMD_gpu_shader_int64", 23, ExtensionList::GL, &GL_AMD_gpu_shader_int64, false},
    {"GL_AMD_interleaved_elements", 27, ExtensionList::GL, &GL_AMD_interleaved_elements, false},
    {"GL_AMD_multi_draw_indirect", 26, ExtensionList::GL, &GL_AMD_multi_draw_indirect, false},
    {"GL_AMD_name_gen_delete", 22, ExtensionList::GL, &GL_AMD_name_gen_delete, false},
    {"GL_AMD_occlusion_query_event", 28, ExtensionList::GL, &GL_AMD_occlusion_query_event, false},
    {"GL_AMD_performance_monitor", 26, ExtensionList::GL, &GL_AMD_performance_monitor, false},
    {"GL_AMD_pinned_memory", 20, ExtensionList::GL, &GL_AMD_pinned_memory, false},
    {"GL_AMD_query_buffer_object", 26, ExtensionList::GL, &GL_AMD_query_buffer_object, false},
    {"GL_AMD_sample_positions", 23, ExtensionList::GL, &GL_AMD_sample_positions, false},
    {"GL_AMD_seamless_cubemap_per_texture", 35, ExtensionList::GL, &GL_AMD_seamless_cubemap_per_texture, false},
    {"GL_AMD_shader_atomic_counter_ops", 32, ExtensionList::GL, &GL_AMD_shader_atomic_counter_ops, false},
    {"GL_AMD_shader_ballot", 20, ExtensionList::GL, &GL_AMD_shader_ballot, false},
    {"GL_AMD_shader_gpu_shader_half_float_fetch", 41, ExtensionList::GL, &GL_AMD_shader_gpu_shader_half_float_fetch, false},
    {"GL_AMD_shader_image_load_store_lod", 34, ExtensionList::GL, &GL_AMD_shader_image_load_store_lod, false},
    {"GL_AMD_shader_stencil_export", 28, ExtensionList::GL, &GL_AMD_shader_stencil_export, false},
    {"GL_AMD_shader_trinary_minmax", 28, ExtensionList::GL, &GL_AMD_shader_trinary_minmax, false},
    {"GL_AMD_shader_explicit_vertex_parameter", 39, ExtensionList::GL, &GL_AMD_shader_explicit_vertex_parameter, false},
    {"GL_AMD_sparse_texture", 21, ExtensionList::GL, &GL_AMD_sparse_texture, false},
    {"GL_AMD_stencil_operation_extended", 33, ExtensionList::GL, &GL_AMD_stencil_operation_extended, false},
    {"GL_AMD_texture_gather_bias_lod", 30, ExtensionList::GL, &GL_AMD_texture_gather_bias_lod, false},
    {"GL_AMD_texture_texture4", 23, ExtensionList::GL, &GL_AMD_texture_texture4, false},
    {"GL_AMD_transform_feedback3_lines_triangles", 42, ExtensionList::GL, &GL_AMD_transform_feedback3_lines_triangles, false},
    {"GL_AMD_transform_feedback4", 26, ExtensionList::GL, &GL_AMD_transform_feedback4, false},
    {"GL_AMD_vertex_shader_layer", 26, ExtensionList::GL, &GL_AMD_vertex_shader_layer, false},
    {"GL_AMD_vertex_shader_tessellator", 32, ExtensionList::GL, &GL_AMD_vertex_shader_tessellator, false},
    {"GL_AMD_vertex_shader_viewport_index", 35, ExtensionList::GL, &GL_AMD_vertex_shader_viewport_index, false},
    {"GL_APPLE_aux_depth_stencil", 26, ExtensionList::GL, &GL_APPLE_aux_depth_stencil, false},
    {"GL_APPLE_client_storage", 23, ExtensionList::GL, &GL_APPLE_client_storage, false},
    {"GL_APPLE_element_array", 22, ExtensionList::GL, &GL_APPLE_element_array, false},
    {"GL_APPLE_fence", 14, ExtensionList::GL, &GL_APPLE_fence, false},
    {"GL_APPLE_float_pixels", 21, ExtensionList::GL, &GL_APPLE_float_pixels, false},
    {"GL_APPLE_flush_buffer_range", 27, ExtensionList::GL, &GL_APPLE_flush_buffer_range, false},
    {"GL_APPLE_object_purgeable", 25, ExtensionList::GL, &GL_APPLE_object_purgeable, false},
    {"GL_APPLE_rgb_422", 16, ExtensionList::GL, &GL_APPLE_rgb_422, false},
    {"GL_APPLE_row_bytes", 18, ExtensionList::GL, &GL_APPLE_row_bytes, false},
    {"GL_APPLE_specular_vector", 24, ExtensionList::GL, &GL_APPLE_specular_vector, false},
    {"GL_APPLE_texture_range", 22, ExtensionList::GL, &GL_APPLE_texture_range, false},
    {"GL_APPLE_transform_hint", 23, ExtensionList::GL, &GL_APPLE_transform_hint, false},
    {"GL_APPLE_vertex_array_object", 28, ExtensionList::GL, &GL_APPLE_vertex_array_object, false},
    {"GL_APPLE_vertex_array_range", 27, ExtensionList::GL, &GL_APPLE_vertex_array_range, false},
    {"GL_APPLE_vertex_program_evaluators", 34, ExtensionList::GL, &GL_APPLE_vertex_program_evaluators, false},
    {"GL_APPLE_ycbcr_422", 18, ExtensionList::GL, &GL_APPLE_ycbcr_422, false},
    {"GL_ARB_ES2_compatibility", 24, ExtensionList::GL, &GL_ARB_ES2_compatibility, false},
    {"GL_ARB_ES3_1_compatibility", 26, ExtensionList::GL, &GL_ARB_ES3_1_compatibility, false},
    {"GL_ARB_ES3_2_compatibility", 26, ExtensionList::GL, &GL_ARB_ES3_2_compatibility, false},
    {"GL_ARB_ES3_compatibility", 24, ExtensionList::GL, &GL_ARB_ES3_compatibility, false},
    {"GL_ARB_arrays_of_arrays", 23, ExtensionList::GL, &GL_ARB_arrays_of_arrays, false},
    {"GL_ARB_base_instance", 20, ExtensionList::GL, &GL_ARB_base_instance, false},
    {"GL_ARB_bindless_texture", 23, ExtensionList::GL, &GL_ARB_bindless_texture, false},
    {"GL_ARB_blend_func_extended", 26, ExtensionList::GL, &GL_ARB_blend_func_extended, false},
    {"GL_ARB_buffer_storage", 21, ExtensionList::GL, &GL_ARB_buffer_storage, false},
    {"GL_ARB_cl_event", 15, ExtensionList::GL, &GL_ARB_cl_event, false},
    {"GL_ARB_clear_buffer_object", 26, ExtensionList::GL, &GL_ARB_clear_buffer_object, false},
    {"GL_ARB_clear_texture", 20, ExtensionList::GL, &GL_ARB_clear_texture, false},
    {"GL_ARB_clip_control", 19, ExtensionList::GL, &GL_ARB_clip_control, false},
    {"GL_ARB_color_buffer_float", 25, ExtensionList::GL, &GL_ARB_color_buffer_float, false},
    {"GL_ARB_compatibility", 20, ExtensionList::GL, &GL_ARB_compatibility, false},
    {"GL_ARB_compressed_texture_pixel_storage", 39, ExtensionList::GL, &GL_ARB_compressed_texture_pixel_storage, false},
    {"GL_ARB_compute_shader", 21, ExtensionList::GL, &GL_ARB_compute_shader, false},
    {"GL_ARB_compute_variable_group_size", 34, ExtensionList::GL, &GL_ARB_compute_variable_group_size, false},
    {"GL_ARB_conditional_render_inverted", 34, ExtensionList::GL, &GL_ARB_conditional_render_inverted, false},
    {"GL_ARB_conservative_depth", 25, ExtensionList::GL, &GL_ARB_conservative_depth, false},
    {"GL_ARB_copy_buffer", 18, ExtensionList::GL, &GL_ARB_copy_buffer, false},
    {"GL_ARB_copy_image", 17, ExtensionList::GL, &GL_ARB_copy_image, false},
    {"GL_ARB_cull_distance", 20, ExtensionList::GL, &GL_ARB_cull_distance, false},
    {"GL_ARB_debug_output", 19, ExtensionList::GL, &GL_ARB_debug_output, false},
    {"GL_ARB_depth_buffer_float", 25, ExtensionList::GL, &GL_ARB_depth_buffer_float, false},
    {"GL_ARB_depth_clamp", 18, ExtensionList::GL, &GL_ARB_depth_clamp, false},
    {"GL_ARB_depth_texture", 20, ExtensionList::GL, &GL_ARB_depth_texture, false},
    {"GL_ARB_derivative_control", 25, ExtensionList::GL, &GL_ARB_derivative_control, false},
    {"GL_ARB_direct_state_access", 26, ExtensionList::GL, &GL_ARB_direct_state_access, false},
    {"GL_ARB_draw_buffers", 19, ExtensionList::GL, &GL_ARB_draw_buffers, false},
    {"GL_ARB_draw_buffers_blend", 25, ExtensionList::GL, &GL_ARB_draw_buffers_blend, false},
    {"GL_ARB_draw_elements_base_vertex", 32, ExtensionList::GL, &GL_ARB_draw_elements_base_vertex, false},
    {"GL_ARB_draw_indirect", 20, ExtensionList::GL, &GL_ARB_draw_indirect, false},
    {"GL_ARB_draw_instanced", 21, ExtensionList::GL, &GL_ARB_draw_instanced, false},
    {"GL_ARB_enhanced_layouts", 23, ExtensionList::GL, &GL_ARB_enhanced_layouts, false},
    {"GL_ARB_explicit_attrib_location", 31, ExtensionList::GL, &GL_ARB_explicit_attrib_location, false},
    {"GL_ARB_explicit_uniform_location", 32, ExtensionList::GL, &GL_ARB_explicit_uniform_location, false},
    {"GL_ARB_fragment_coord_conventions", 33, ExtensionList::GL, &GL_ARB_fragment_coord_conventions, false},
    {"GL_ARB_fragment_layer_viewport", 30, ExtensionList::GL, &GL_ARB_fragment_layer_viewport, false},
    {"GL_ARB_fragment_program", 23, ExtensionList::GL, &GL_ARB_fragment_program, false},
    {"GL_ARB_fragment_program_shadow", 30, ExtensionList::GL, &GL_ARB_fragment_program_shadow, false},
    {"GL_ARB_fragment_shader", 22, ExtensionList::GL, &GL_ARB_fragment_shader, false},
    {"GL_ARB_fragment_shader_interlock", 32, ExtensionList::GL, &GL_ARB_fragment_shader_interlock, false},
    {"GL_ARB_framebuffer_no_attachments", 33, ExtensionList::GL, &GL_ARB_framebuffer_no_attachments, false},
    {"GL_ARB_framebuffer_object", 25, ExtensionList::GL, &GL_ARB_framebuffer_object, false},
    {"GL_ARB_framebuffer_sRGB", 23, ExtensionList::GL, &GL_ARB_framebuffer_sRGB, false},
    {"GL_ARB_geometry_shader4", 23, ExtensionList::GL, &GL_ARB_geometry_shader4, false},
    {"GL_ARB_get_program_binary", 25, ExtensionList::GL, &GL_ARB_get_program_binary, false},
    {"GL_ARB_get_texture_sub_image", 28, ExtensionList::GL, &GL_ARB_get_texture_sub_image, false},
    {"GL_ARB_gl_spirv", 15, ExtensionList::GL, &GL_ARB_gl_spirv, false},
    {"GL_ARB_gpu_shader5", 18, ExtensionList::GL, &GL_ARB_gpu_shader5, false},
    {"GL_ARB_gpu_shader_fp64", 22, ExtensionList::GL, &GL_ARB_gpu_shader_fp64, false},
    {"GL_ARB_gpu_shader_int64", 23, ExtensionList::GL, &GL_ARB_gpu_shader_int64, false},
    {"GL_ARB_half_float_pixel", 23, ExtensionList::GL, &GL_ARB_half_float_pixel, false},
    {"GL_ARB_half_float_vertex", 24, ExtensionList::GL, &GL_ARB_half_float_vertex, false},
    {"GL_ARB_imaging", 14, ExtensionList::GL, &GL_ARB_imaging, false},
    {"GL_ARB_indirect_parameters", 26, ExtensionList::GL, &GL_ARB_indirect_parameters, false},
    {"GL_ARB_instanced_arrays", 23, ExtensionList::GL, &GL_ARB_instanced_arrays, false},
    {"GL_ARB_internalformat_query", 27, ExtensionList::GL, &GL_ARB_internalformat_query, false},
    {"GL_ARB_internalformat_query2", 28, ExtensionList::GL, &GL_ARB_internalformat_query2, false},
    {"GL_ARB_invalidate_subdata", 25, ExtensionList::GL, &GL_ARB_invalidate_subdata, false},
    {"GL_ARB_map_buffer_alignment", 27, ExtensionList::GL, &GL_ARB_map_buffer_alignment, false},
    {"GL_ARB_map_buffer_range", 23, ExtensionList::GL, &GL_ARB_map_buffer_range, false},
    {"GL_ARB_matrix_palette", 21, ExtensionList::GL, &GL_ARB_matrix_palette, false},
    {"GL_ARB_multi_bind", 17, ExtensionList::GL, &GL_ARB_multi_bind, false},
    {"GL_ARB_multi_draw_indirect", 26, ExtensionList::GL, &GL_ARB_multi_draw_indirect, false},
    {"GL_ARB_multisample", 18, ExtensionList::GL, &GL_ARB_multisample, false},
    {"GL_ARB_multitexture", 19, ExtensionList::GL, &GL_ARB_multitexture, false},
    {"GL_ARB_occlusion_query", 22, ExtensionList::GL, &GL_ARB_occlusion_query, false},
    {"GL_ARB_occlusion_query2", 23, ExtensionList::GL, &GL_ARB_occlusion_query2, false},
    {"GL_ARB_parallel_shader_compile", 30, ExtensionList::GL, &GL_ARB_parallel_shader_compile, false},
    {"GL_ARB_pipeline_statistics_query", 32, ExtensionList::GL, &GL_ARB_pipeline_statistics_query, false},
    {"GL_ARB_pixel_buffer_object", 26, ExtensionList::GL, &GL_ARB_pixel_buffer_object, false},
    {"GL_ARB_point_parameters", 23, ExtensionList::GL, &GL_ARB_point_parameters, false},
    {"GL_ARB_point_sprite", 19, ExtensionList::GL, &GL_ARB_point_sprite, false},
    {"GL_ARB_polygon_offset_clamp", 27, ExtensionList::GL, &GL_ARB_polygon_offset_clamp, false},
    {"GL_ARB_post_depth_coverage", 26, ExtensionList::GL, &GL_ARB_post_depth_coverage, false},
    {"GL_ARB_program_interface_query", 30, ExtensionList::GL, &GL_ARB_program_interface_query, false},
    {"GL_ARB_provoking_vertex", 23, ExtensionList::GL, &GL_ARB_provoking_vertex, false},
    {"GL_ARB_query_buffer_object", 26, ExtensionList::GL, &GL_ARB_query_buffer_object, false},
    {"GL_ARB_robust_buffer_access_behavior", 36, ExtensionList::GL, &GL_ARB_robust_buffer_access_behavior, false},
    {"GL_ARB_robustness", 17, ExtensionList::GL, &GL_ARB_robustness, false},
    {"GL_ARB_robustness_isolation", 27, ExtensionList::GL, &GL_ARB_robustness_isolation, false},
    {"GL_ARB_sample_locations", 23, ExtensionList::GL, &GL_ARB_sample_locations, false},
    {"GL_ARB_sample_shading", 21, ExtensionList::GL, &GL_ARB_sample_shading, false},
    {"GL_ARB_sampler_objects", 22, ExtensionList::GL, &GL_ARB_sampler_objects, false},
    {"GL_ARB_seamless_cube_map", 24, ExtensionList::GL, &GL_ARB_seamless_cube_map, false},
    {"GL_ARB_seamless_cubemap_per_texture", 35, ExtensionList::GL, &GL_ARB_seamless_cubemap_per_texture, false},
    {"GL_ARB_separate_shader_objects", 30, ExtensionList::GL, &GL_ARB_separate_shader_objects, false},
    {"GL_ARB_shader_atomic_counter_ops", 32, ExtensionList::GL, &GL_ARB_shader_atomic_counter_ops, false},
    {"GL_ARB_shader_atomic_counters", 29, ExtensionList::GL, &GL_ARB_shader_atomic_counters, false},
    {"GL_ARB_shader_ballot", 20, ExtensionList::GL, &GL_ARB_shader_ballot, false},
    {"GL_ARB_shader_bit_encoding", 26, ExtensionList::GL, &GL_ARB_shader_bit_encoding, false},
    {"GL_ARB_shader_clock", 19, ExtensionList::GL, &GL_ARB_shader_clock, false},
    {"GL_ARB_shader_draw_parameters", 29, ExtensionList::GL, &GL_ARB_shader_draw_parameters, false},
    {"GL_ARB_shader_group_vote", 24, ExtensionList::GL, &GL_ARB_shader_group_vote, false},
    {"GL_ARB_shader_image_load_store", 30, ExtensionList::GL, &GL_ARB_shader_image_load_store, false},
    {"GL_ARB_shader_image_size", 24, ExtensionList::GL, &GL_ARB_shader_image_size, false},
    {"GL_ARB_shader_objects", 21, ExtensionList::GL, &GL_ARB_shader_objects, false},
    {"GL_ARB_shader_precision", 23, ExtensionList::GL, &GL_ARB_shader_precision, false},
    {"GL_ARB_shader_stencil_export", 28, ExtensionList::GL, &GL_ARB_shader_stencil_export, false},
    {"GL_ARB_shader_storage_buffer_object", 35, ExtensionList::GL, &GL_ARB_shader_storage_buffer_object, false},
    {"GL_ARB_shader_subroutine", 24, ExtensionList::GL, &GL_ARB_shader_subroutine, false},
    {"GL_ARB_shader_texture_image_samples", 35, ExtensionList::GL, &GL_ARB_shader_texture_image_samples, false},
    {"GL_ARB_shader_texture_lod", 25, ExtensionList::GL, &GL_ARB_shader_texture_lod, false},
    {"GL_ARB_shader_viewport_layer_array", 34, ExtensionList::GL, &GL_ARB_shader_viewport_layer_array, false},
    {"GL_ARB_shading_language_100", 27, ExtensionList::GL, &GL_ARB_shading_language_100, false},
    {"GL_ARB_shading_language_420pack", 31, ExtensionList::GL, &GL_ARB_shading_language_420pack, false},
    {"GL_ARB_shading_language_include", 31, ExtensionList::GL, &GL_ARB_shading_language_include, false},
    {"GL_ARB_shading_language_packing", 31, ExtensionList::GL, &GL_ARB_shading_language_packing, false},
    {"GL_ARB_shadow", 13, ExtensionList::GL, &GL_ARB_shadow, false},
    {"GL_ARB_shadow_ambient", 21, ExtensionList::GL, &GL_ARB_shadow_ambient, false},
    {"GL_ARB_sparse_buffer", 20, ExtensionList::GL, &GL_ARB_sparse_buffer, false},
    {"GL_ARB_sparse_texture", 21, ExtensionList::GL, &GL_ARB_sparse_texture, false},
    {"GL_ARB_sparse_texture2", 22, ExtensionList::GL, &GL_ARB_sparse_texture2, false},
    {"GL_ARB_sparse_texture_clamp", 27, ExtensionList::GL, &GL_ARB_sparse_texture_clamp, false},
    {"GL_ARB_spirv_extensions", 23, ExtensionList::GL, &GL_ARB_spirv_extensions, false},
    {"GL_ARB_stencil_texturing", 24, ExtensionList::GL, &GL_ARB_stencil_texturing, false},
    {"GL_ARB_sync", 11, ExtensionList::GL, &GL_ARB_sync, false},
    {"GL_ARB_tessellation_shader", 26, ExtensionList::GL, &GL_ARB_tessellation_shader, false},
    {"GL_ARB_texture_barrier", 22, ExtensionList::GL, &GL_ARB_texture_barrier, false},
    {"GL_ARB_texture_border_clamp", 27, ExtensionList::GL, &GL_ARB_texture_border_clamp, false},
    {"GL_ARB_texture_buffer_object", 28, ExtensionList::GL, &GL_ARB_texture_buffer_object, false},
    {"GL_ARB_texture_buffer_object_rgb32", 34, ExtensionList::GL, &GL_ARB_texture_buffer_object_rgb32, false},
    {"GL_ARB_texture_buffer_range", 27, ExtensionList::GL, &GL_ARB_texture_buffer_range, false},
    {"GL_ARB_texture_compression", 26, ExtensionList::GL, &GL_ARB_texture_compression, false},
    {"GL_ARB_texture_compression_bptc", 31, ExtensionList::GL, &GL_ARB_texture_compression_bptc, false},
    {"GL_ARB_texture_compression_rgtc", 31, ExtensionList::GL, &GL_ARB_texture_compression_rgtc, false},
    {"GL_ARB_texture_cube_map", 23, ExtensionList::GL, &GL_ARB_texture_cube_map, false},
    {"GL_ARB_texture_cube_map_array", 29, ExtensionList::GL, &GL_ARB_texture_cube_map_array, false},
    {"GL_ARB_texture_env_add", 22, ExtensionList::GL, &GL_ARB_texture_env_add, false},
    {"GL_ARB_texture_env_combine", 26, ExtensionList::GL, &GL_ARB_texture_env_combine, false},
    {"GL_ARB_texture_env_crossbar", 27, ExtensionList::GL, &GL_ARB_texture_env_crossbar, false},
    {"GL_ARB_texture_env_dot3", 23, ExtensionList::GL, &GL_ARB_texture_env_dot3, false},
    {"GL_ARB_texture_filter_anisotropic", 33, ExtensionList::GL, &GL_ARB_texture_filter_anisotropic, false},
    {"GL_ARB_texture_filter_minmax", 28, ExtensionList::GL, &GL_ARB_texture_filter_minmax, false},
    {"GL_ARB_texture_float", 20, ExtensionList::GL, &GL_ARB_texture_float, false},
    {"GL_ARB_texture_gather", 21, ExtensionList::GL, &GL_ARB_texture_gather, false},
    {"GL_ARB_texture_mirror_clamp_to_edge", 35, ExtensionList::GL, &GL_ARB_texture_mirror_clamp_to_edge, false},
    {"GL_ARB_texture_mirrored_repeat", 30, ExtensionList::GL, &GL_ARB_texture_mirrored_repeat, false},
    {"GL_ARB_texture_multisample", 26, ExtensionList::GL, &GL_ARB_texture_multisample, false},
    {"GL_ARB_texture_non_power_of_two", 31, ExtensionList::GL, &GL_ARB_texture_non_power_of_two, false},
    {"GL_ARB_texture_query_levels", 27, ExtensionList::GL, &GL_ARB_texture_query_levels, false},
    {"GL_ARB_texture_query_lod", 24, ExtensionList::GL, &GL_ARB_texture_query_lod, false},
    {"GL_ARB_texture_rectangle", 24, ExtensionList::GL, &GL_ARB_texture_rectangle, false},
    {"GL_ARB_texture_rg", 17, ExtensionList::GL, &GL_ARB_texture_rg, false},
    {"GL_ARB_texture_rgb10_a2ui", 25, ExtensionList::GL, &GL_ARB_texture_rgb10_a2ui, false},
    {"GL_ARB_texture_stencil8", 23, ExtensionList::GL, &GL_ARB_texture_stencil8, false},
    {"GL_ARB_texture_storage", 22, ExtensionList::GL, &GL_ARB_texture_storage, false},
    {"GL_ARB_texture_storage_multisample", 34, ExtensionList::GL, &GL_ARB_texture_storage_multisample, false},
    {"GL_ARB_texture_swizzle", 22, ExtensionList::GL, &GL_ARB_texture_swizzle, false},
    {"GL_ARB_texture_view", 19, ExtensionList::GL, &GL_ARB_texture_view, false},
    {"GL_ARB_timer_query", 18, ExtensionList::GL, &GL_ARB_timer_query, false},
    {"GL_ARB_transform_feedback2", 26, ExtensionList::GL, &GL_ARB_transform_feedback2, false},
    {"GL_ARB_transform_feedback3", 26, ExtensionList::GL, &GL_ARB_transform_feedback3, false},
    {"GL_ARB_transform_feedback_instanced", 35, ExtensionList::GL, &GL_ARB_transform_feedback_instanced, false},
    {"GL_ARB_transform_feedback_overflow_query", 40, ExtensionList::GL, &GL_ARB_transform_feedback_overflow_query, false},
    {"GL_ARB_transpose_matrix", 23, ExtensionList::GL, &GL_ARB_transpose_matrix, false},
    {"GL_ARB_uniform_buffer_object", 28, ExtensionList::GL, &GL_ARB_uniform_buffer_object, false},
    {"GL_ARB_vertex_array_bgra", 24, ExtensionList::GL, &GL_ARB_vertex_array_bgra, false},
    {"GL_ARB_vertex_array_object", 26, ExtensionList::GL, &GL_ARB_vertex_array_object, false},
    {"GL_ARB_vertex_attrib_64bit", 26, ExtensionList::GL, &GL_ARB_vertex_attrib_64bit, false},
    {"GL_ARB_vertex_attrib_binding", 28, ExtensionList::GL, &GL_ARB_vertex_attrib_binding, false},
    {"GL_ARB_vertex_blend", 19, ExtensionList::GL, &GL_ARB_vertex_blend, false},
    {"GL_ARB_vertex_buffer_object", 27, ExtensionList::GL, &GL_ARB_vertex_buffer_object, false},
    {"GL_ARB_vertex_program", 21, ExtensionList::GL, &GL_ARB_vertex_program, false},
    {"GL_ARB_vertex_shader", 20, ExtensionList::GL, &GL_ARB_vertex_shader, false},
    {"GL_ARB_vertex_type_10f_11f_11f_rev", 34, ExtensionList::GL, &GL_ARB_vertex_type_10f_11f_11f_rev, false},
    {"GL_ARB_vertex_type_2_10_10_10_rev", 33, ExtensionList::GL, &GL_ARB_vertex_type_2_10_10_10_rev, false},
    {"GL_ARB_viewport_array", 21, ExtensionList::GL, &GL_ARB_viewport_array, false},
    {"GL_ARB_window_pos", 17, ExtensionList::GL, &GL_ARB_window_pos, false},
    {"GL_ATI_draw_buffers", 19, ExtensionList::GL, &GL_ATI_draw_buffers, false},
    {"GL_ATI_element_array", 20, ExtensionList::GL, &GL_ATI_element_array, false},
    {"GL_ATI_envmap_bumpmap", 21, ExtensionList::GL, &GL_ATI_envmap_bumpmap, false},
    {"GL_ATI_fragment_shader", 22, ExtensionList::GL, &GL_ATI_fragment_shader, false},
    {"GL_ATI_map_object_buffer", 24, ExtensionList::GL, &GL_ATI_map_object_buffer, false},
    {"GL_ATI_meminfo", 14, ExtensionList::GL, &GL_ATI_meminfo, false},
    {"GL_ATI_pixel_format_float", 25, ExtensionList::GL, &GL_ATI_pixel_format_float, false},
    {"GL_ATI_pn_triangles", 19, ExtensionList::GL, &GL_ATI_pn_triangles, false},
    {"GL_ATI_separate_stencil", 23, ExtensionList::GL, &GL_ATI_separate_stencil, false},
    {"GL_ATI_text_fragment_shader", 27, ExtensionList::GL, &GL_ATI_text_fragment_shader, false},
    {"GL_ATI_texture_env_combine3", 27, ExtensionList::GL, &GL_ATI_texture_env_combine3, false},
    {"GL_ATI_texture_float", 20, ExtensionList::GL, &GL_ATI_texture_float, false},
    {"GL_ATI_texture_mirror_once", 26, ExtensionList::GL, &GL_ATI_texture_mirror_once, false},
    {"GL_ATI_vertex_array_object", 26, ExtensionList::GL, &GL_ATI_vertex_array_object, false},
    {"GL_ATI_vertex_attrib_array_object", 33, ExtensionList::GL, &GL_ATI_vertex_attrib_array_object, false},
    {"GL_ATI_vertex_streams", 21, ExtensionList::GL, &GL_ATI_vertex_streams, false},
    {"GL_EXT_422_pixels", 17, ExtensionList::GL, &GL_EXT_422_pixels, false},
    {"GL_EXT_EGL_image_storage", 24, ExtensionList::GL, &GL_EXT_EGL_image_storage, false},
    {"GL_EXT_EGL_sync", 15, ExtensionList::GL, &GL_EXT_EGL_sync, false},
    {"GL_EXT_abgr", 11, ExtensionList::GL, &GL_EXT_abgr, true},
    {"GL_EXT_bgra", 11, ExtensionList::GL, &GL_EXT_bgra, true},
    {"GL_EXT_bindable_uniform", 23, ExtensionList::GL, &GL_EXT_bindable_uniform, false},
    {"GL_EXT_blend_color", 18, ExtensionList::GL, &GL_EXT_blend_color, true},
    {"GL_EXT_blend_equation_separate", 30, ExtensionList::GL, &GL_EXT_blend_equation_separate, false},
    {"GL_EXT_blend_func_separate", 26, ExtensionList::GL, &GL_EXT_blend_func_separate, false},
    {"GL_EXT_blend_logic_op", 21, ExtensionList::GL, &GL_EXT_blend_logic_op, true},
    {"GL_EXT_blend_minmax", 19, ExtensionList::GL, &GL_EXT_blend_minmax, true},
    {"GL_EXT_blend_subtract", 21, ExtensionList::GL, &GL_EXT_blend_subtract, true},
    {"GL_EXT_clip_volume_hint", 23, ExtensionList::GL, &GL_EXT_clip_volume_hint, true},
    {"GL_EXT_cmyka", 12, ExtensionList::GL, &GL_EXT_cmyka, true},
    {"GL_EXT_color_subtable", 21, ExtensionList::GL, &GL_EXT_color_subtable, false},
    {"GL_EXT_compiled_vertex_array", 28, ExtensionList::GL, &GL_EXT_compiled_vertex_array, false},
    {"GL_EXT_convolution", 18, ExtensionList::GL, &GL_EXT_convolution, true},
    {"GL_EXT_coordinate_frame", 23, ExtensionList::GL, &GL_EXT_coordinate_frame, false},
    {"GL_EXT_copy_texture", 19, ExtensionList::GL, &GL_EXT_copy_texture, true},
    {"GL_EXT_cull_vertex", 18, ExtensionList::GL, &GL_EXT_cull_vertex, false},
    {"GL_EXT_debug_label", 18, ExtensionList::GL, &GL_EXT_debug_label, false},
    {"GL_EXT_debug_marker", 19, ExtensionList::GL, &GL_EXT_debug_marker, false},
    {"GL_EXT_depth_bounds_test", 24, ExtensionList::GL, &GL_EXT_depth_bounds_test, false},
    {"GL_EXT_direct_state_access", 26, ExtensionList::GL, &GL_EXT_direct_state_access, false},
    {"GL_EXT_draw_buffers2", 20, ExtensionList::GL, &GL_EXT_draw_buffers2, false},
    {"GL_EXT_draw_instanced", 21, ExtensionList::GL, &GL_EXT_draw_instanced, false},
    {"GL_EXT_draw_range_elements", 26, ExtensionList::GL, &GL_EXT_draw_range_elements, false},
    {"GL_EXT_external_buffer", 22, ExtensionList::GL, &GL_EXT_external_buffer, false},
    {"GL_EXT_fog_coord", 16, ExtensionList::GL, &GL_EXT_fog_coord, false},
    {"GL_EXT_framebuffer_blit", 23, ExtensionList::GL, &GL_EXT_framebuffer_blit, false},
    {"GL_EXT_framebuffer_multisample", 30, ExtensionList::GL, &GL_EXT_framebuffer_multisample, false},
    {"GL_EXT_framebuffer_multisample_blit_scaled", 42, ExtensionList::GL, &GL_EXT_framebuffer_multisample_blit_scaled, false},
    {"GL_EXT_framebuffer_object", 25, ExtensionList::GL, &GL_EXT_framebuffer_object, false},
    {"GL_EXT_framebuffer_sRGB", 23, ExtensionList::GL, &GL_EXT_framebuffer_sRGB, false},
    {"GL_EXT_geometry_shader4", 23, ExtensionList::GL, &GL_EXT_geometry_shader4, false},
    {"GL_EXT_gpu_program_parameters", 29, ExtensionList::GL, &GL_EXT_gpu_program_parameters, false},
    {"GL_EXT_gpu_shader4", 18, ExtensionList::GL, &GL_EXT_gpu_shader4, false},
    {"GL_EXT_histogram", 16, ExtensionList::GL, &GL_EXT_histogram, true},
    {"GL_EXT_index_array_formats", 26, ExtensionList::GL, &GL_EXT_index_array_formats, false},
    {"GL_EXT_index_func", 17, ExtensionList::GL, &GL_EXT_index_func, false},
    {"GL_EXT_index_material", 21, ExtensionList::GL, &GL_EXT_index_material, false},
    {"GL_EXT_index_texture", 20, ExtensionList::GL, &GL_EXT_index_texture, false},
    {"GL_EXT_light_texture", 20, ExtensionList::GL, &GL_EXT_light_texture, false},
    {"GL_EXT_memory_object", 20, ExtensionList::GL, &GL_EXT_memory_object, false},
    {"GL_EXT_memory_object_fd", 23, ExtensionList::GL, &GL_EXT_memory_object_fd, false},
    {"GL_EXT_memory_object_win32", 26, ExtensionList::GL, &GL_EXT_memory_object_win32, false},
    {"GL_EXT_misc_attribute", 21, ExtensionList::GL, &GL_EXT_misc_attribute, true},
    {"GL_EXT_multi_draw_arrays", 24, ExtensionList::GL, &GL_EXT_multi_draw_arrays, false},
    {"GL_EXT_multisample", 18, ExtensionList::GL, &GL_EXT_multisample, false},
    {"GL_EXT_multiview_tessellation_geometry_shader", 45, ExtensionList::GL, &GL_EXT_multiview_tessellation_geometry_shader, false},
    {"GL_EXT_multiview_texture_multisample", 36, ExtensionList::GL, &GL_EXT_multiview_texture_multisample, false},
    {"GL_EXT_multiview_timer_query", 28, ExtensionList::GL, &GL_EXT_multiview_timer_query, false},
    {"GL_EXT_packed_depth_stencil", 27, ExtensionList::GL, &GL_EXT_packed_depth_stencil, false},
    {"GL_EXT_packed_float", 19, ExtensionList::GL, &GL_EXT_packed_float, false},
    {"GL_EXT_packed_pixels", 20, ExtensionList::GL, &GL_EXT_packed_pixels, true},
    {"GL_EXT_paletted_texture", 23, ExtensionList::GL, &GL_EXT_paletted_texture, true},
    {"GL_EXT_pixel_buffer_object", 26, ExtensionList::GL, &GL_EXT_pixel_buffer_object, false},
    {"GL_EXT_pixel_transform", 22, ExtensionList::GL, &GL_EXT_pixel_transform, false},
    {"GL_EXT_pixel_transform_color_table", 34, ExtensionList::GL, &GL_EXT_pixel_transform_color_table, false},
    {"GL_EXT_point_parameters", 23, ExtensionList::GL, &GL_EXT_point_parameters, false},
    {"GL_EXT_polygon_offset", 21, ExtensionList::GL, &GL_EXT_polygon_offset, true},
    {"GL_EXT_polygon_offset_clamp", 27, ExtensionList::GL, &GL_EXT_polygon_offset_clamp, false},
    {"GL_EXT_post_depth_coverage", 26, ExtensionList::GL, &GL_EXT_post_depth_coverage, false},
    {"GL_EXT_provoking_vertex", 23, ExtensionList::GL, &GL_EXT_provoking_vertex, false},
    {"GL_EXT_raster_multisample", 25, ExtensionList::GL, &GL_EXT_raster_multisample, false},
    {"GL_EXT_rescale_normal", 21, ExtensionList::GL, &GL_EXT_rescale_normal, true},
    {"GL_EXT_semaphore", 16, ExtensionList::GL, &GL_EXT_semaphore, false},
    {"GL_EXT_semaphore_fd", 19, ExtensionList::GL, &GL_EXT_semaphore_fd, false},
    {"GL_EXT_semaphore_win32", 22, ExtensionList::GL, &GL_EXT_semaphore_win32, false},
    {"GL_EXT_secondary_color", 22, ExtensionList::GL, &GL_EXT_secondary_color, false},
    {"GL_EXT_separate_shader_objects", 30, ExtensionList::GL, &GL_EXT_separate_shader_objects, false},
    {"GL_EXT_separate_specular_color", 30, ExtensionList::GL, &GL_EXT_separate_specular_color, false},
    {"GL_EXT_shader_framebuffer_fetch", 31, ExtensionList::GL, &GL_EXT_shader_framebuffer_fetch, false},
    {"GL_EXT_shader_framebuffer_fetch_non_coherent", 44, ExtensionList::GL, &GL_EXT_shader_framebuffer_fetch_non_coherent, false},
    {"GL_EXT_shader_image_load_formatted", 34, ExtensionList::GL, &GL_EXT_shader_image_load_formatted, false},
    {"GL_EXT_shader_image_load_store", 30, ExtensionList::GL, &GL_EXT_shader_image_load_store, false},
    {"GL_EXT_shader_integer_mix", 25, ExtensionList::GL, &GL_EXT_shader_integer_mix, false},
    {"GL_EXT_shadow_funcs", 19, ExtensionList::GL, &GL_EXT_shadow_funcs, false},
    {"GL_EXT_shared_texture_palette", 29, ExtensionList::GL, &GL_EXT_shared_texture_palette, true},
    {"GL_EXT_sparse_texture2", 22, ExtensionList::GL, &GL_EXT_sparse_texture2, false},
    {"GL_EXT_stencil_clear_tag", 24, ExtensionList::GL, &GL_EXT_stencil_clear_tag, false},
    {"GL_EXT_stencil_two_side", 23, ExtensionList::GL, &GL_EXT_stencil_two_side, false},
    {"GL_EXT_stencil_wrap", 19, ExtensionList::GL, &GL_EXT_stencil_wrap, false},
    {"GL_EXT_subtexture", 17, ExtensionList::GL, &GL_EXT_subtexture, true},
    {"GL_EXT_texture", 14, ExtensionList::GL, &GL_EXT_texture, true},
    {"GL_EXT_texture3D", 16, ExtensionList::GL, &GL_EXT_texture3D, true},
    {"GL_EXT_texture_array", 20, ExtensionList::GL, &GL_EXT_texture_array, false},
    {"GL_EXT_texture_buffer_object", 28, ExtensionList::GL, &GL_EXT_texture_buffer_object, false},
    {"GL_EXT_texture_compression_latc", 31, ExtensionList::GL, &GL_EXT_texture_compression_latc, false},
    {"GL_EXT_texture_compression_rgtc", 31, ExtensionList::GL, &GL_EXT_texture_compression_rgtc, false},
    {"GL_EXT_texture_compression_s3tc", 31, ExtensionList::GL, &GL_EXT_texture_compression_s3tc, false},
    {"GL_EXT_texture_cube_map", 23, ExtensionList::GL, &GL_EXT_texture_cube_map, false},
    {"GL_EXT_texture_env_add", 22, ExtensionList::GL, &GL_EXT_texture_env_add, false},
    {"GL_EXT_texture_env_combine", 26, ExtensionList::GL, &GL_EXT_texture_env_combine, false},
    {"GL_EXT_texture_env_dot3", 23, ExtensionList::GL, &GL_EXT_texture_env_dot3, false},
    {"GL_EXT_texture_filter_anisotropic", 33, ExtensionList::GL, &GL_EXT_texture_filter_anisotropic, false},
    {"GL_EXT_texture_filter_minmax", 28, ExtensionList::GL, &GL_EXT_texture_filter_minmax, false},
    {"GL_EXT_texture_integer", 22, ExtensionList::GL, &GL_EXT_texture_integer, false},
    {"GL_EXT_texture_lod_bias", 23, ExtensionList::GL, &GL_EXT_texture_lod_bias, false},
    {"GL_EXT_texture_mirror_clamp", 27, ExtensionList::GL, &GL_EXT_texture_mirror_clamp, false},
    {"GL_EXT_texture_object", 21, ExtensionList::GL, &GL_EXT_texture_object, true},
    {"GL_EXT_texture_perturb_normal", 29, ExtensionList::GL, &GL_EXT_texture_perturb_normal, false},
    {"GL_EXT_texture_sRGB", 19, ExtensionList::GL, &GL_EXT_texture_sRGB, false},
    {"GL_EXT_texture_sRGB_R8", 22, ExtensionList::GL, &GL_EXT_texture_sRGB_R8, false},
    {"GL_EXT_texture_sRGB_RG8", 23, ExtensionList::GL, &GL_EXT_texture_sRGB_RG8, false},
    {"GL_EXT_texture_sRGB_decode", 26, ExtensionList::GL, &GL_EXT_texture_sRGB_decode, false},
    {"GL_EXT_texture_shared_exponent", 30, ExtensionList::GL, &GL_EXT_texture_shared_exponent, false},
    {"GL_EXT_texture_snorm", 20, ExtensionList::GL, &GL_EXT_texture_snorm, false},
    {"GL_EXT_texture_storage", 22, ExtensionList::GL, &GL_EXT_texture_storage, false},
    {"GL_EXT_texture_swizzle", 22, ExtensionList::GL, &GL_EXT_texture_swizzle, false},
    {"GL_NV_timeline_semaphore", 24, ExtensionList::GL, &GL_NV_timeline_semaphore, false},
    {"GL_EXT_timer_query", 18, ExtensionList::GL, &GL_EXT_timer_query, false},
    {"GL_EXT_transform_feedback", 25, ExtensionList::GL, &GL_EXT_transform_feedback, false},
    {"GL_EXT_vertex_array", 19, ExtensionList::GL, &GL_EXT_vertex_array, true},
    {"GL_EXT_vertex_array_bgra", 24, ExtensionList::GL, &GL_EXT_vertex_array_bgra, false},
    {"GL_EXT_vertex_attrib_64bit", 26, ExtensionList::GL, &GL_EXT_vertex_attrib_64bit, false},
    {"GL_EXT_vertex_shader", 20, ExtensionList::GL, &GL_EXT_vertex_shader, false},
    {"GL_EXT_vertex_weighting", 23, ExtensionList::GL, &GL_EXT_vertex_weighting, false},
    {"GL_EXT_win32_keyed_mutex", 24, ExtensionList::GL, &GL_EXT_win32_keyed_mutex, false},
    {"GL_EXT_window_rectangles", 24, ExtensionList::GL, &GL_EXT_window_rectangles, false},
    {"GL_EXT_x11_sync_object", 22, ExtensionList::GL, &GL_EXT_x11_sync_object, false},
    {"GL_GREMEDY_frame_terminator", 27, ExtensionList::GL, &GL_GREMEDY_frame_terminator, false},
    {"GL_GREMEDY_string_marker", 24, ExtensionList::GL, &GL_GREMEDY_string_marker, false},
    {"GL_HP_convolution_border_modes", 30, ExtensionList::GL, &GL_HP_convolution_border_modes, false},
    {"GL_HP_image_transform", 21, ExtensionList::GL, &GL_HP_image_transform, false},
    {"GL_HP_occlusion_test", 20, ExtensionList::GL, &GL_HP_occlusion_test, false},
    {"GL_HP_texture_lighting", 22, ExtensionList::GL, &GL_HP_texture_lighting, false},
    {"GL_IBM_cull_vertex", 18, ExtensionList::GL, &GL_IBM_cull_vertex, false},
    {"GL_IBM_multimode_draw_arrays", 28, ExtensionList::GL, &GL_IBM_multimode_draw_arrays, false},
    {"GL_IBM_rasterpos_clip", 21, ExtensionList::GL, &GL_IBM_rasterpos_clip, false},
    {"GL_IBM_static_data", 18, ExtensionList::GL, &GL_IBM_static_data, false},
    {"GL_IBM_texture_mirrored_repeat", 30, ExtensionList::GL, &GL_IBM_texture_mirrored_repeat, false},
    {"GL_IBM_vertex_array_lists", 25, ExtensionList::GL, &GL_IBM_vertex_array_lists, false},
    {"GL_INGR_blend_func_separate", 27, ExtensionList::GL, &GL_INGR_blend_func_separate, false},
    {"GL_INGR_color_clamp", 19, ExtensionList::GL, &GL_INGR_color_clamp, false},
    {"GL_INGR_interlace_read", 22, ExtensionList::GL, &GL_INGR_interlace_read, false},
    {"GL_INTEL_conservative_rasterization", 35, ExtensionList::GL, &GL_INTEL_conservative_rasterization, false},
    {"GL_INTEL_fragment_shader_ordering", 33, ExtensionList::GL, &GL_INTEL_fragment_shader_ordering, false},
    {"GL_INTEL_framebuffer_CMAA", 25, ExtensionList::GL, &GL_INTEL_framebuffer_CMAA, false},
    {"GL_INTEL_map_texture", 20, ExtensionList::GL, &GL_INTEL_map_texture, false},
    {"GL_INTEL_blackhole_render", 25, ExtensionList::GL, &GL_INTEL_blackhole_render, false},
    {"GL_INTEL_parallel_arrays", 24, ExtensionList::GL, &GL_INTEL_parallel_arrays, false},
    {"GL_INTEL_performance_query", 26, ExtensionList::GL, &GL_INTEL_performance_query, false},
    {"GL_KHR_blend_equation_advanced", 30, ExtensionList::GL, &GL_KHR_blend_equation_advanced, false},
    {"GL_KHR_blend_equation_advanced_coherent", 39, ExtensionList::GL, &GL_KHR_blend_equation_advanced_coherent, false},
    {"GL_KHR_context_flush_control", 28, ExtensionList::GL, &GL_KHR_context_flush_control, false},
    {"GL_KHR_debug", 12, ExtensionList::GL, &GL_KHR_debug, false},
    {"GL_KHR_no_error", 15, ExtensionList::GL, &GL_KHR_no_error, false},
    {"GL_KHR_robust_buffer_access_behavior", 36, ExtensionList::GL, &GL_KHR_robust_buffer_access_behavior, false},
    {"GL_KHR_robustness", 17, ExtensionList::GL, &GL_KHR_robustness, false},
    {"GL_KHR_shader_subgroup", 22, ExtensionList::GL, &GL_KHR_shader_subgroup, false},
    {"GL_KHR_texture_compression_astc_hdr", 35, ExtensionList::GL, &GL_KHR_texture_compression_astc_hdr, false},
    {"GL_KHR_texture_compression_astc_ldr", 35, ExtensionList::GL, &GL_KHR_texture_compression_astc_ldr, false},
    {"GL_KHR_texture_compression_astc_sliced_3d", 41, ExtensionList::GL, &GL_KHR_texture_compression_astc_sliced_3d, false},
    {"GL_KHR_parallel_shader_compile", 30, ExtensionList::GL, &GL_KHR_parallel_shader_compile, false},
    {"GL_MESAX_texture_stack", 22, ExtensionList::GL, &GL_MESAX_texture_stack, false},
    {"GL_MESA_framebuffer_flip_x", 26, ExtensionList::GL, &GL_MESA_framebuffer_flip_x, false},
    {"GL_MESA_framebuffer_flip_y", 26, ExtensionList::GL, &GL_MESA_framebuffer_flip_y, false},
    {"GL_MESA_framebuffer_swap_xy", 27, ExtensionList::GL, &GL_MESA_framebuffer_swap_xy, false},
    {"GL_MESA_pack_invert", 19, ExtensionList::GL, &GL_MESA_pack_invert, false},
    {"GL_MESA_program_binary_formats", 30, ExtensionList::GL, &GL_MESA_program_binary_formats, false},
    {"GL_MESA_resize_buffers", 22, ExtensionList::GL, &GL_MESA_resize_buffers, false},
    {"GL_MESA_shader_integer_functions", 32, ExtensionList::GL, &GL_MESA_shader_integer_functions, false},
    {"GL_MESA_tile_raster_order", 25, ExtensionList::GL, &GL_MESA_tile_raster_order, false},
    {"GL_MESA_window_pos", 18, ExtensionList::GL, &GL_MESA_window_pos, false},
    {"GL_MESA_ycbcr_texture", 21, ExtensionList::GL, &GL_MESA_ycbcr_texture, false},
    {"GL_NVX_blend_equation_advanced_multi_draw_buffers", 49, ExtensionList::GL, &GL_NVX_blend_equation_advanced_multi_draw_buffers, false},
    {"GL_NVX_conditional_render", 25, ExtensionList::GL, &GL_NVX_conditional_render, false},
    {"GL_NVX_gpu_memory_info", 22, ExtensionList::GL, &GL_NVX_gpu_memory_info, false},
    {"GL_NVX_linked_gpu_multicast", 27, ExtensionList::GL, &GL_NVX_linked_gpu_multicast, false},
    {"GL_NV_alpha_to_coverage_dither_control", 38, ExtensionList::GL, &GL_NV_alpha_to_coverage_dither_control, false},
    {"GL_NV_bindless_multi_draw_indirect", 34, ExtensionList::GL, &GL_NV_bindless_multi_draw_indirect, false},
    {"GL_NV_bindless_multi_draw_indirect_count", 40, ExtensionList::GL, &GL_NV_bindless_multi_draw_indirect_count, false},
    {"GL_NV_bindless_texture", 22, ExtensionList::GL, &GL_NV_bindless_texture, false},
    {"GL_NV_blend_equation_advanced", 29, ExtensionList::GL, &GL_NV_blend_equation_advanced, false},
    {"GL_NV_blend_equation_advanced_coherent", 38, ExtensionList::GL, &GL_NV_blend_equation_advanced_coherent, false},
    {"GL_NV_blend_minmax_factor", 25, ExtensionList::GL, &GL_NV_blend_minmax_factor, false},
    {"GL_NV_blend_square", 18, ExtensionList::GL, &GL_NV_blend_square, false},
    {"GL_NV_clip_space_w_scaling", 26, ExtensionList::GL, &GL_NV_clip_space_w_scaling, false},
    {"GL_NV_command_list", 18, ExtensionList::GL, &GL_NV_command_list, false},
    {"GL_NV_compute_program5", 22, ExtensionList::GL, &GL_NV_compute_program5, false},
    {"GL_NV_compute_shader_derivatives", 32, ExtensionList::GL, &GL_NV_compute_shader_derivatives, false},
    {"GL_NV_conditional_render", 24, ExtensionList::GL, &GL_NV_conditional_render, false},
    {"GL_NV_conservative_raster", 25, ExtensionList::GL, &GL_NV_conservative_raster, false},
    {"GL_NV_conservative_raster_dilate", 32, ExtensionList::GL, &GL_NV_conservative_raster_dilate, false},
    {"GL_NV_conservative_raster_pre_snap", 34, ExtensionList::GL, &GL_NV_conservative_raster_pre_snap, false},
    {"GL_NV_conservative_raster_pre_snap_triangles", 44, ExtensionList::GL, &GL_NV_conservative_raster_pre_snap_triangles, false},
    {"GL_NV_conservative_raster_underestimation", 41, ExtensionList::GL, &GL_NV_conservative_raster_underestimation, false},
    {"GL_NV_copy_depth_to_color", 25, ExtensionList::GL, &GL_NV_copy_depth_to_color, false},
    {"GL_NV_copy_image", 16, ExtensionList::GL, &GL_NV_copy_image, false},
    {"GL_NV_deep_texture3D", 20, ExtensionList::GL, &GL_NV_deep_texture3D, false},
    {"GL_NV_depth_buffer_float", 24, ExtensionList::GL, &GL_NV_depth_buffer_float, false},
    {"GL_NV_depth_clamp", 17, ExtensionList::GL, &GL_NV_depth_clamp, false},
    {"GL_NV_draw_texture", 18, ExtensionList::GL, &GL_NV_draw_texture, false},
    {"GL_NV_draw_vulkan_image", 23, ExtensionList::GL, &GL_NV_draw_vulkan_image, false},
    {"GL_NV_evaluators", 16, ExtensionList::GL, &GL_NV_evaluators, false},
    {"GL_NV_explicit_multisample", 26, ExtensionList::GL, &GL_NV_explicit_multisample, false},
    {"GL_NV_fence", 11, ExtensionList::GL, &GL_NV_fence, false},
    {"GL_NV_fill_rectangle", 20, ExtensionList::GL, &GL_NV_fill_rectangle, false},
    {"GL_NV_float_buffer", 18, ExtensionList::GL, &GL_NV_float_buffer, false},
    {"GL_NV_fog_distance", 18, ExtensionList::GL, &GL_NV_fog_distance, false},
    {"GL_NV_fragment_coverage_to_color", 32, ExtensionList::GL, &GL_NV_fragment_coverage_to_color, false},
    {"GL_NV_fragment_program", 22, ExtensionList::GL, &GL_NV_fragment_program, false},
    {"GL_NV_fragment_program2", 23, ExtensionList::GL, &GL_NV_fragment_program2, false},
    {"GL_NV_fragment_program4", 23, ExtensionList::GL, &GL_NV_fragment_program4, false},
    {"GL_NV_fragment_program_option", 29, ExtensionList::GL, &GL_NV_fragment_program_option, false},
    {"GL_NV_fragment_shader_barycentric", 33, ExtensionList::GL, &GL_NV_fragment_shader_barycentric, false},
    {"GL_NV_fragment_shader_interlock", 31, ExtensionList::GL, &GL_NV_fragment_shader_interlock, false},
    {"GL_NV_framebuffer_mixed_samples", 31, ExtensionList::GL, &GL_NV_framebuffer_mixed_samples, false},
    {"GL_NV_framebuffer_multisample_coverage", 38, ExtensionList::GL, &GL_NV_framebuffer_multisample_coverage, false},
    {"GL_NV_geometry_program4", 23, ExtensionList::GL, &GL_NV_geometry_program4, false},
    {"GL_NV_geometry_shader4", 22, ExtensionList::GL, &GL_NV_geometry_shader4, false},
    {"GL_NV_geometry_shader_passthrough", 33, ExtensionList::GL, &GL_NV_geometry_shader_passthrough, false},
    {"GL_NV_gpu_program4", 18, ExtensionList::GL, &GL_NV_gpu_program4, false},
    {"GL_NV_gpu_program5", 18, ExtensionList::GL, &GL_NV_gpu_program5, false},
    {"GL_NV_gpu_program5_mem_extended", 31, ExtensionList::GL, &GL_NV_gpu_program5_mem_extended, false},
    {"GL_NV_gpu_shader5", 17, ExtensionList::GL, &GL_NV_gpu_shader5, false},
    {"GL_NV_half_float", 16, ExtensionList::GL, &GL_NV_half_float, false},
    {"GL_NV_internalformat_sample_query", 33, ExtensionList::GL, &GL_NV_internalformat_sample_query, false},
    {"GL_NV_light_max_exponent", 24, ExtensionList::GL, &GL_NV_light_max_exponent, false},
    {"GL_NV_gpu_multicast", 19, ExtensionList::GL, &GL_NV_gpu_multicast, false},
    {"GL_NVX_gpu_multicast2", 21, ExtensionList::GL, &GL_NVX_gpu_multicast2, false},
    {"GL_NVX_progress_fence", 21, ExtensionList::GL, &GL_NVX_progress_fence, false},
    {"GL_NV_memory_attachment", 23, ExtensionList::GL, &GL_NV_memory_attachment, false},
    {"GL_NV_memory_object_sparse", 26, ExtensionList::GL, &GL_NV_memory_object_sparse, false},
    {"GL_NV_mesh_shader", 17, ExtensionList::GL, &GL_NV_mesh_shader, false},
    {"GL_NV_multisample_coverage", 26, ExtensionList::GL, &GL_NV_multisample_coverage, false},
    {"GL_NV_multisample_filter_hint", 29, ExtensionList::GL, &GL_NV_multisample_filter_hint, false},
    {"GL_NV_occlusion_query", 21, ExtensionList::GL, &GL_NV_occlusion_query, false},
    {"GL_NV_packed_depth_stencil", 26, ExtensionList::GL, &GL_NV_packed_depth_stencil, false},
    {"GL_NV_parameter_buffer_object", 29, ExtensionList::GL, &GL_NV_parameter_buffer_object, false},
    {"GL_NV_parameter_buffer_object2", 30, ExtensionList::GL, &GL_NV_parameter_buffer_object2, false},
    {"GL_NV_path_rendering", 20, ExtensionList::GL, &GL_NV_path_rendering, false},
    {"GL_NV_path_rendering_shared_edge", 32, ExtensionList::GL, &GL_NV_path_rendering_shared_edge, false},
    {"GL_NV_pixel_data_range", 22, ExtensionList::GL, &GL_NV_pixel_data_range, false},
    {"GL_NV_point_sprite", 18, ExtensionList::GL, &GL_NV_point_sprite, false},
    {"GL_NV_present_video", 19, ExtensionList::GL, &GL_NV_present_video, false},
    {"GL_NV_primitive_restart", 23, ExtensionList::GL, &GL_NV_primitive_restart, false},
    {"GL_NV_primitive_shading_rate", 28, ExtensionList::GL, &GL_NV_primitive_shading_rate, false},
    {"GL_NV_query_resource", 20, ExtensionList::GL, &GL_NV_query_resource, false},
    {"GL_NV_query_resource_tag", 24, ExtensionList::GL, &GL_NV_query_resource_tag, false},
    {"GL_NV_register_combiners", 24, ExtensionList::GL, &GL_NV_register_combiners, false},
    {"GL_NV_register_combiners2", 25, ExtensionList::GL, &GL_NV_register_combiners2, false},
    {"GL_NV_representative_fragment_test", 34, ExtensionList::GL, &GL_NV_representative_fragment_test, false},
    {"GL_NV_robustness_video_memory_purge", 35, ExtensionList::GL, &GL_NV_robustness_video_memory_purge, false},
    {"GL_NV_sample_locations", 22, ExtensionList::GL, &GL_NV_sample_locations, false},
    {"GL_NV_sample_mask_override_coverage", 35, ExtensionList::GL, &GL_NV_sample_mask_override_coverage, false},
    {"GL_NV_scissor_exclusive", 23, ExtensionList::GL, &GL_NV_scissor_exclusive, false},
    {"GL_NV_shader_atomic_counters", 28, ExtensionList::GL, &GL_NV_shader_atomic_counters, false},
    {"GL_NV_shader_atomic_float", 25, ExtensionList::GL, &GL_NV_shader_atomic_float, false},
    {"GL_NV_shader_atomic_float64", 27, ExtensionList::GL, &GL_NV_shader_atomic_float64, false},
    {"GL_NV_shader_atomic_fp16_vector", 31, ExtensionList::GL, &GL_NV_shader_atomic_fp16_vector, false},
    {"GL_NV_shader_atomic_int64", 25, ExtensionList::GL, &GL_NV_shader_atomic_int64, false},
    {"GL_NV_shader_buffer_load", 24, ExtensionList::GL, &GL_NV_shader_buffer_load, false},
    {"GL_NV_shader_buffer_store", 25, ExtensionList::GL, &GL_NV_shader_buffer_store, false},
    {"GL_NV_shader_storage_buffer_object", 34, ExtensionList::GL, &GL_NV_shader_storage_buffer_object, false},
    {"GL_NV_shader_subgroup_partitioned", 33, ExtensionList::GL, &GL_NV_shader_subgroup_partitioned, false},
    {"GL_NV_shader_texture_footprint", 30, ExtensionList::GL, &GL_NV_shader_texture_footprint, false},
    {"GL_NV_shader_thread_group", 25, ExtensionList::GL, &GL_NV_shader_thread_group, false},
    {"GL_NV_shader_thread_shuffle", 27, ExtensionList::GL, &GL_NV_shader_thread_shuffle, false},
    {"GL_NV_shading_rate_image", 24, ExtensionList::GL, &GL_NV_shading_rate_image, false},
    {"GL_NV_stereo_view_rendering", 27, ExtensionList::GL, &GL_NV_stereo_view_rendering, false},
    {"GL_NV_tessellation_program5", 27, ExtensionList::GL, &GL_NV_tessellation_program5, false},
    {"GL_NV_texgen_emboss", 19, ExtensionList::GL, &GL_NV_texgen_emboss, false},
    {"GL_NV_texgen_reflection", 23, ExtensionList::GL, &GL_NV_texgen_reflection, false},
    {"GL_NV_texture_barrier", 21, ExtensionList::GL, &GL_NV_texture_barrier, false},
    {"GL_NV_texture_compression_vtc", 29, ExtensionList::GL, &GL_NV_texture_compression_vtc, false},
    {"GL_NV_texture_env_combine4", 26, ExtensionList::GL, &GL_NV_texture_env_combine4, false},
    {"GL_NV_texture_expand_normal", 27, ExtensionList::GL, &GL_NV_texture_expand_normal, false},
    {"GL_NV_texture_multisample", 25, ExtensionList::GL, &GL_NV_texture_multisample, false},
    {"GL_NV_texture_rectangle", 23, ExtensionList::GL, &GL_NV_texture_rectangle, false},
    {"GL_NV_texture_rectangle_compressed", 34, ExtensionList::GL, &GL_NV_texture_rectangle_compressed, false},
    {"GL_NV_texture_shader", 20, ExtensionList::GL, &GL_NV_texture_shader, false},
    {"GL_NV_texture_shader2", 21, ExtensionList::GL, &GL_NV_texture_shader2, false},
    {"GL_NV_texture_shader3", 21, ExtensionList::GL, &GL_NV_texture_shader3, false},
    {"GL_NV_transform_feedback", 24, ExtensionList::GL, &GL_NV_transform_feedback, false},
    {"GL_NV_transform_feedback2", 25, ExtensionList::GL, &GL_NV_transform_feedback2, false},
    {"GL_NV_uniform_buffer_unified_memory", 35, ExtensionList::GL, &GL_NV_uniform_buffer_unified_memory, false},
    {"GL_NV_vdpau_interop", 19, ExtensionList::GL, &GL_NV_vdpau_interop, false},
    {"GL_NV_vdpau_interop2", 20, ExtensionList::GL, &GL_NV_vdpau_interop2, false},
    {"GL_NV_vertex_array_range", 24, ExtensionList::GL, &GL_NV_vertex_array_range, false},
    {"GL_NV_vertex_array_range2", 25, ExtensionList::GL, &GL_NV_vertex_array_range2, false},
    {"GL_NV_vertex_attrib_integer_64bit", 33, ExtensionList::GL, &GL_NV_vertex_attrib_integer_64bit, false},
    {"GL_NV_vertex_buffer_unified_memory", 34, ExtensionList::GL, &GL_NV_vertex_buffer_unified_memory, false},
    {"GL_NV_vertex_program", 20, ExtensionList::GL, &GL_NV_vertex_program, false},
    {"GL_NV_vertex_program1_1", 23, ExtensionList::GL, &GL_NV_vertex_program1_1, false},
    {"GL_NV_vertex_program2", 21, ExtensionList::GL, &GL_NV_vertex_program2, false},
    {"GL_NV_vertex_program2_option", 28, ExtensionList::GL, &GL_NV_vertex_program2_option, false},
    {"GL_NV_vertex_program3", 21, ExtensionList::GL, &GL_NV_vertex_program3, false},
    {"GL_NV_vertex_program4", 21, ExtensionList::GL, &GL_NV_vertex_program4, false},
    {"GL_NV_video_capture", 19, ExtensionList::GL, &GL_NV_video_capture, false},
    {"GL_NV_viewport_array2", 21, ExtensionList::GL, &GL_NV_viewport_array2, false},
    {"GL_NV_viewport_swizzle", 22, ExtensionList::GL, &GL_NV_viewport_swizzle, false},
    {"GL_OES_byte_coordinates", 23, ExtensionList::GL, &GL_OES_byte_coordinates, false},
    {"GL_OES_compressed_paletted_texture", 34, ExtensionList::GL, &GL_OES_compressed_paletted_texture, false},
    {"GL_OES_fixed_point", 18, ExtensionList::GL, &GL_OES_fixed_point, false},
    {"GL_OES_query_matrix", 19, ExtensionList::GL, &GL_OES_query_matrix, false},
    {"GL_OES_read_format", 18, ExtensionList::GL, &GL_OES_read_format, false},
    {"GL_OES_single_precision", 23, ExtensionList::GL, &GL_OES_single_precision, false},
    {"GL_OML_interlace", 16, ExtensionList::GL, &GL_OML_interlace, false},
    {"GL_OML_resample", 15, ExtensionList::GL, &GL_OML_resample, false},
    {"GL_OML_subsample", 16, ExtensionList::GL, &GL_OML_subsample, false},
    {"GL_OVR_multiview", 16, ExtensionList::GL, &GL_OVR_multiview, false},
    {"GL_OVR_multiview2", 17, ExtensionList::GL, &GL_OVR_multiview2, false},
    {"GL_PGI_misc_hints", 17, ExtensionList::GL, &GL_PGI_misc_hints, false},
    {"GL_PGI_vertex_hints", 19, ExtensionList::GL, &GL_PGI_vertex_hints, false},
    {"GL_REND_screen_coordinates", 26, ExtensionList::GL, &GL_REND_screen_coordinates, false},
    {"GL_S3_s3tc", 10, ExtensionList::GL, &GL_S3_s3tc, false},
    {"GL_SGIS_detail_texture", 22, ExtensionList::GL, &GL_SGIS_detail_texture, false},
    {"GL_SGIS_fog_function", 20, ExtensionList::GL, &GL_SGIS_fog_function, false},
    {"GL_SGIS_generate_mipmap", 23, ExtensionList::GL, &GL_SGIS_generate_mipmap, false},
    {"GL_SGIS_multisample", 19, ExtensionList::GL, &GL_SGIS_multisample, false},
    {"GL_SGIS_pixel_texture", 21, ExtensionList::GL, &GL_SGIS_pixel_texture, false},
    {"GL_SGIS_point_line_texgen", 25, ExtensionList::GL, &GL_SGIS_point_line_texgen, false},
    {"GL_SGIS_point_parameters", 24, ExtensionList::GL, &GL_SGIS_point_parameters, false},
    {"GL_SGIS_sharpen_texture", 23, ExtensionList::GL, &GL_SGIS_sharpen_texture, false},
    {"GL_SGIS_texture4D", 17, ExtensionList::GL, &GL_SGIS_texture4D, false},
    {"GL_SGIS_texture_border_clamp", 28, ExtensionList::GL, &GL_SGIS_texture_border_clamp, false},
    {"GL_SGIS_texture_color_mask", 26, ExtensionList::GL, &GL_SGIS_texture_color_mask, false},
    {"GL_SGIS_texture_edge_clamp", 26, ExtensionList::GL, &GL_SGIS_texture_edge_clamp, false},
    {"GL_SGIS_texture_filter4", 23, ExtensionList::GL, &GL_SGIS_texture_filter4, false},
    {"GL_SGIS_texture_lod", 19, ExtensionList::GL, &GL_SGIS_texture_lod, false},
    {"GL_SGIS_texture_select", 22, ExtensionList::GL, &GL_SGIS_texture_select, false},
    {"GL_SGIX_async", 13, ExtensionList::GL, &GL_SGIX_async, false},
    {"GL_SGIX_async_histogram", 23, ExtensionList::GL, &GL_SGIX_async_histogram, false},
    {"GL_SGIX_async_pixel", 19, ExtensionList::GL, &GL_SGIX_async_pixel, false},
    {"GL_SGIX_blend_alpha_minmax", 26, ExtensionList::GL, &GL_SGIX_blend_alpha_minmax, false},
    {"GL_SGIX_calligraphic_fragment", 29, ExtensionList::GL, &GL_SGIX_calligraphic_fragment, false},
    {"GL_SGIX_clipmap", 15, ExtensionList::GL, &GL_SGIX_clipmap, false},
    {"GL_SGIX_convolution_accuracy", 28, ExtensionList::GL, &GL_SGIX_convolution_accuracy, false},
    {"GL_SGIX_depth_pass_instrument", 29, ExtensionList::GL, &GL_SGIX_depth_pass_instrument, false},
    {"GL_SGIX_depth_texture", 21, ExtensionList::GL, &GL_SGIX_depth_texture, false},
    {"GL_SGIX_flush_raster", 20, ExtensionList::GL, &GL_SGIX_flush_raster, false},
    {"GL_SGIX_fog_offset", 18, ExtensionList::GL, &GL_SGIX_fog_offset, false},
    {"GL_SGIX_fragment_lighting", 25, ExtensionList::GL, &GL_SGIX_fragment_lighting, false},
    {"GL_SGIX_framezoom", 17, ExtensionList::GL, &GL_SGIX_framezoom, false},
    {"GL_SGIX_igloo_interface", 23, ExtensionList::GL, &GL_SGIX_igloo_interface, false},
    {"GL_SGIX_instruments", 19, ExtensionList::GL, &GL_SGIX_instruments, false},
    {"GL_SGIX_interlace", 17, ExtensionList::GL, &GL_SGIX_interlace, false},
    {"GL_SGIX_ir_instrument1", 22, ExtensionList::GL, &GL_SGIX_ir_instrument1, false},
    {"GL_SGIX_list_priority", 21, ExtensionList::GL, &GL_SGIX_list_priority, false},
    {"GL_SGIX_pixel_texture", 21, ExtensionList::GL, &GL_SGIX_pixel_texture, false},
    {"GL_SGIX_pixel_tiles", 19, ExtensionList::GL, &GL_SGIX_pixel_tiles, false},
    {"GL_SGIX_polynomial_ffd", 22, ExtensionList::GL, &GL_SGIX_polynomial_ffd, false},
    {"GL_SGIX_reference_plane", 23, ExtensionList::GL, &GL_SGIX_reference_plane, false},
    {"GL_SGIX_resample", 16, ExtensionList::GL, &GL_SGIX_resample, false},
    {"GL_SGIX_scalebias_hint", 22, ExtensionList::GL, &GL_SGIX_scalebias_hint, false},
    {"GL_SGIX_shadow", 14, ExtensionList::GL, &GL_SGIX_shadow, false},
    {"GL_SGIX_shadow_ambient", 22, ExtensionList::GL, &GL_SGIX_shadow_ambient, false},
    {"GL_SGIX_sprite", 14, ExtensionList::GL, &GL_SGIX_sprite, false},
    {"GL_SGIX_subsample", 17, ExtensionList::GL, &GL_SGIX_subsample, false},
    {"GL_SGIX_tag_sample_buffer", 25, ExtensionList::GL, &GL_SGIX_tag_sample_buffer, false},
    {"GL_SGIX_texture_add_env", 23, ExtensionList::GL, &GL_SGIX_texture_add_env, false},
    {"GL_SGIX_texture_coordinate_clamp", 32, ExtensionList::GL, &GL_SGIX_texture_coordinate_clamp, false},
    {"GL_SGIX_texture_lod_bias", 24, ExtensionList::GL, &GL_SGIX_texture_lod_bias, false},
    {"GL_SGIX_texture_multi_buffer", 28, ExtensionList::GL, &GL_SGIX_texture_multi_buffer, false},
    {"GL_SGIX_texture_scale_bias", 26, ExtensionList::GL, &GL_SGIX_texture_scale_bias, false},
    {"GL_SGIX_vertex_preclip", 22, ExtensionList::GL, &GL_SGIX_vertex_preclip, false},
    {"GL_SGIX_ycrcb", 13, ExtensionList::GL, &GL_SGIX_ycrcb, false},
    {"GL_SGIX_ycrcb_subsample", 23, ExtensionList::GL, &GL_SGIX_ycrcb_subsample, false},
    {"GL_SGIX_ycrcba", 14, ExtensionList::GL, &GL_SGIX_ycrcba, false},
    {"GL_SGI_color_matrix", 19, ExtensionList::GL, &GL_SGI_color_matrix, true},
    {"GL_SGI_color_table", 18, ExtensionList::GL, &GL_SGI_color_table, true},
    {"GL_SGI_texture_color_table", 26, ExtensionList::GL, &GL_SGI_texture_color_table, true},
    {"GL_SUNX_constant_data", 21, ExtensionList::GL, &GL_SUNX_constant_data, false},
    {"GL_SUN_convolution_border_modes", 31, ExtensionList::GL, &GL_SUN_convolution_border_modes, false},
    {"GL_SUN_global_alpha", 19, ExtensionList::GL, &GL_SUN_global_alpha, false},
    {"GL_SUN_mesh_array", 17, ExtensionList::GL, &GL_SUN_mesh_array, false},
    {"GL_SUN_slice_accum", 18, ExtensionList::GL, &GL_SUN_slice_accum, false},
    {"GL_SUN_triangle_list", 20, ExtensionList::GL, &GL_SUN_triangle_list, false},
    {"GL_SUN_vertex", 13, ExtensionList::GL, &GL_SUN_vertex, false},
    {"GL_WIN_phong_shading", 20, ExtensionList::GL, &GL_WIN_phong_shading, false},
    {"GL_WIN_specular_fog", 19, ExtensionList::GL, &GL_WIN_specular_fog, false},
    {"GL_EXT_texture_shadow_lod", 25, ExtensionList::GL, &GL_EXT_texture_shadow_lod, false},
    {"WGL_3DFX_multisample", 20, ExtensionList::WGL, &WGL_3DFX_multisample, false},
    {"WGL_3DL_stereo_control", 22, ExtensionList::WGL, &WGL_3DL_stereo_control, false},
    {"WGL_AMD_gpu_association", 23, ExtensionList::WGL, &WGL_AMD_gpu_association, false},
    {"WGL_ARB_buffer_region", 21, ExtensionList::WGL, &WGL_ARB_buffer_region, false},
    {"WGL_ARB_context_flush_control", 29, ExtensionList::WGL, &WGL_ARB_context_flush_control, false},
    {"WGL_ARB_create_context", 22, ExtensionList::WGL, &WGL_ARB_create_context, false},
    {"WGL_ARB_create_context_no_error", 31, ExtensionList::WGL, &WGL_ARB_create_context_no_error, false},
    {"WGL_ARB_create_context_profile", 30, ExtensionList::WGL, &WGL_ARB_create_context_profile, false},
    {"WGL_ARB_create_context_robustness", 33, ExtensionList::WGL, &WGL_ARB_create_context_robustness, false},
    {"WGL_ARB_extensions_string", 25, ExtensionList::WGL, &WGL_ARB_extensions_string, false},
    {"WGL_ARB_framebuffer_sRGB", 24, ExtensionList::WGL, &WGL_ARB_framebuffer_sRGB, false},
    {"WGL_ARB_make_current_read", 25, ExtensionList::WGL, &WGL_ARB_make_current_read, false},
    {"WGL_ARB_multisample", 19, ExtensionList::WGL, &WGL_ARB_multisample, false},
    {"WGL_ARB_pbuffer", 15, ExtensionList::WGL, &WGL_ARB_pbuffer, false},
    {"WGL_ARB_pixel_format", 20, ExtensionList::WGL, &WGL_ARB_pixel_format, false},
    {"WGL_ARB_pixel_format_float", 26, ExtensionList::WGL, &WGL_ARB_pixel_format_float, false},
    {"WGL_ARB_render_texture", 22, ExtensionList::WGL, &WGL_ARB_render_texture, false},
    {"WGL_ARB_robustness_application_isolation", 40, ExtensionList::WGL, &WGL_ARB_robustness_application_isolation, false},
    {"WGL_ARB_robustness_share_group_isolation", 40, ExtensionList::WGL, &WGL_ARB_robustness_share_group_isolation, false},
    {"WGL_ATI_pixel_format_float", 26, ExtensionList::WGL, &WGL_ATI_pixel_format_float, false},
    {"WGL_ATI_render_texture_rectangle", 32, ExtensionList::WGL, &WGL_ATI_render_texture_rectangle, false},
    {"WGL_EXT_colorspace", 18, ExtensionList::WGL, &WGL_EXT_colorspace, false},
    {"WGL_EXT_create_context_es_profile", 33, ExtensionList::WGL, &WGL_EXT_create_context_es_profile, false},
    {"WGL_EXT_create_context_es2_profile", 34, ExtensionList::WGL, &WGL_EXT_create_context_es2_profile, false},
    {"WGL_EXT_depth_float", 19, ExtensionList::WGL, &WGL_EXT_depth_float, false},
    {"WGL_EXT_display_color_table", 27, ExtensionList::WGL, &WGL_EXT_display_color_table, false},
    {"WGL_EXT_extensions_string", 25, ExtensionList::WGL, &WGL_EXT_extensions_string, false},
    {"WGL_EXT_framebuffer_sRGB", 24, ExtensionList::WGL, &WGL_EXT_framebuffer_sRGB, false},
    {"WGL_EXT_make_current_read", 25, ExtensionList::WGL, &WGL_EXT_make_current_read, false},
    {"WGL_EXT_multisample", 19, ExtensionList::WGL, &WGL_EXT_multisample, false},
    {"WGL_EXT_pbuffer", 15, ExtensionList::WGL, &WGL_EXT_pbuffer, false},
    {"WGL_EXT_pixel_format", 20, ExtensionList::WGL, &WGL_EXT_pixel_format, false},
    {"WGL_EXT_pixel_format_packed_float", 33, ExtensionList::WGL, &WGL_EXT_pixel_format_packed_float, false},
    {"WGL_EXT_swap_control", 20, ExtensionList::WGL, &WGL_EXT_swap_control, false},
    {"WGL_EXT_swap_control_tear", 25, ExtensionList::WGL, &WGL_EXT_swap_control_tear, false},
    {"WGL_I3D_digital_video_control", 29, ExtensionList::WGL, &WGL_I3D_digital_video_control, false},
    {"WGL_I3D_gamma", 13, ExtensionList::WGL, &WGL_I3D_gamma, false},
    {"WGL_I3D_genlock", 15, ExtensionList::WGL, &WGL_I3D_genlock, false},
    {"WGL_I3D_image_buffer", 20, ExtensionList::WGL, &WGL_I3D_image_buffer, false},
    {"WGL_I3D_swap_frame_lock", 23, ExtensionList::WGL, &WGL_I3D_swap_frame_lock, false},
    {"WGL_I3D_swap_frame_usage", 24, ExtensionList::WGL, &WGL_I3D_swap_frame_usage, false},
    {"WGL_NV_copy_image", 17, ExtensionList::WGL, &WGL_NV_copy_image, false},
    {"WGL_NV_delay_before_swap", 24, ExtensionList::WGL, &WGL_NV_delay_before_swap, false},
    {"WGL_NV_DX_interop", 17, ExtensionList::WGL, &WGL_NV_DX_interop, false},
    {"WGL_NV_DX_interop2", 18, ExtensionList::WGL, &WGL_NV_DX_interop2, false},
    {"WGL_NV_float_buffer", 19, ExtensionList::WGL, &WGL_NV_float_buffer, false},
    {"WGL_NV_gpu_affinity", 19, ExtensionList::WGL, &WGL_NV_gpu_affinity, false},
    {"WGL_NV_multisample_coverage", 27, ExtensionList::WGL, &WGL_NV_multisample_coverage, false},
    {"WGL_NV_present_video", 20, ExtensionList::WGL, &WGL_NV_present_video, false},
    {"WGL_NV_render_depth_texture", 27, ExtensionList::WGL, &WGL_NV_render_depth_texture, false},
    {"WGL_NV_render_texture_rectangle", 31, ExtensionList::WGL, &WGL_NV_render_texture_rectangle, false},
    {"WGL_NV_swap_group", 17, ExtensionList::WGL, &WGL_NV_swap_group, false},
    {"WGL_NV_video_capture", 20, ExtensionList::WGL, &WGL_NV_video_capture, false},
    {"WGL_NV_video_output", 19, ExtensionList::WGL, &WGL_NV_video_output, false},
    {"WGL_NV_vertex_array_range", 25, ExtensionList::WGL, &WGL_NV_vertex_array_range, false},
    {"WGL_OML_sync_control", 20, ExtensionList::WGL, &WGL_OML_sync_control, false},
    {"WGL_NV_multigpu_context", 23, ExtensionList::WGL, &WGL_NV_multigpu_context, false},
    {"GL_SGI_compiled_vertex_array", 28, ExtensionList::GL, &GL_SGI_compiled_vertex_array, true},
    {"GL_SGI_cull_vertex", 18, ExtensionList::GL, &GL_SGI_cull_vertex, true},
    {"GL_SGI_index_array_formats", 26, ExtensionList::GL, &GL_SGI_index_array_formats, true},
    {"GL_SGI_index_func", 17, ExtensionList::GL, &GL_SGI_index_func, true},
    {"GL_SGI_index_material", 21, ExtensionList::GL, &GL_SGI_index_material, true},
    {"GL_SGI_index_texture", 20, ExtensionList::GL, &GL_SGI_index_texture, true},
    {"GL_WIN_swap_hint", 16, ExtensionList::GL, &GL_WIN_swap_hint, true},
    {"GL_EXT_scene_marker", 19, ExtensionList::GL, &GL_EXT_scene_marker, true},
    {"GLU_EXT_TEXTURE", 15, ExtensionList::GLU, &GLU_EXT_TEXTURE, true},
    {"GLU_EXT_object_space_tess", 25, ExtensionList::GLU, &GLU_EXT_object_space_tess, true},
    {"GLU_EXT_nurbs_tessellator", 25, ExtensionList::GLU, &GLU_EXT_nurbs_tessellator, true},
};
const unsigned ExtensionNameCount = static_cast<unsigned>(std::size(ExtensionNames));
static_assert(ExtensionRowsFit(ExtensionNames), "an extension name does not fit the matcher");
constexpr ExtensionSlotTable ExtensionSlots = BuildExtensionSlots(ExtensionNames);

const unsigned RegistryVersionCount = 19;
const unsigned char RegistryVersionNumbers[][2] = {
    {1, 0},
    {1, 1},
    {1, 2},
    {1, 3},
    {1, 4},
    {1, 5},
    {2, 0},
    {2, 1},
    {3, 0},
    {3, 1},
    {3, 2},
    {3, 3},
    {4, 0},
    {4, 1},
    {4, 2},
    {4, 3},
    {4, 4},
    {4, 5},
    {4, 6},
};
bool* const RegistryVersionFlags[] = {
    nullptr,
    nullptr,
    nullptr,
    &GLVersion_1_3,
    &GLVersion_1_4,
    &GLVersion_1_5,
    &GLVersion_2_0,
    &GLVersion_2_1,
    &GLVersion_3_0,
    &GLVersion_3_1,
    &GLVersion_3_2,
    &GLVersion_3_3,
    &GLVersion_4_0,
    &GLVersion_4_1,
    &GLVersion_4_2,
    &GLVersion_4_3,
    &GLVersion_4_4,
    &GLVersion_4_5,
    &GLVersion_4_6,
};

// No OpenGL ES here.
const unsigned RegistryESVersionCount = 0;
const unsigned char RegistryESVersionNumbers[][2] = {{0, 0}};
bool* const RegistryESVersionFlags[] = {nullptr};
bool* const RegistryESContextFlag = nullptr;

} // namespace OpenGL::Internal
